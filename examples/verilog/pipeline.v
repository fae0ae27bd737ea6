// A 2-stage pipelined 3-bit adder, its stages in a submodule of their own.
module stage(input clk, input [2:0] a, input [2:0] b, output reg [2:0] s = 0);
  always @(posedge clk) s <= a + b;
endmodule
module pipeline(input clk, input [2:0] a, input [2:0] b, input [2:0] c, output [2:0] y);
  wire [2:0] ab;
  reg [2:0] c1 = 0;
  stage first(clk, a, b, ab);
  always @(posedge clk) c1 <= c;
  stage second(clk, ab, c1, y);
endmodule
