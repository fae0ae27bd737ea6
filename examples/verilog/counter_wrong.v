// The counter of counter.v, but its reset wins only while enabled.
module counter(input clk, input rst, input en, output [2:0] q);
  reg [2:0] c = 0;
  always @(posedge clk)
    if (en) begin
      if (rst) c <= 0;
      else c <= c + 1;
    end
  assign q = c;
endmodule
