// The shift register of shift.v, but shifting the other way.
module shift(input clk, input en, input d, output [3:0] q);
  reg [3:0] r = 0;
  always @(posedge clk)
    if (en) r <= {d, r[3:1]};
  assign q = r;
endmodule
