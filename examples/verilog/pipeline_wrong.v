// The pipelined adder of pipeline.v, but c enters one stage late.
module stage(input clk, input [2:0] a, input [2:0] b, output reg [2:0] s = 0);
  always @(posedge clk) s <= a + b;
endmodule
module pipeline(input clk, input [2:0] a, input [2:0] b, input [2:0] c, output [2:0] y);
  wire [2:0] ab;
  reg [2:0] c1 = 0, c2 = 0;
  stage first(clk, a, b, ab);
  always @(posedge clk) begin c1 <= c; c2 <= c1; end
  stage second(clk, ab, c2, y);
endmodule
