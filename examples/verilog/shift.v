// A 4-bit serial-to-parallel shift register with a load enable.
module shift(input clk, input en, input d, output [3:0] q);
  reg [3:0] r = 0;
  always @(posedge clk)
    if (en) r <= {r[2:0], d};
  assign q = r;
endmodule
