// A 3-bit counter with synchronous reset and enable.
module counter(input clk, input rst, input en, output [2:0] q);
  reg [2:0] c = 0;
  always @(posedge clk)
    if (rst) c <= 0;
    else if (en) c <= c + 1;
  assign q = c;
endmodule
