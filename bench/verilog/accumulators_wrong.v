// accumulators.v whose accumulator 17 drops the carry into its top bit.
module accumulators (
    input clk,
    input en,
    input [4:0] sel,
    input [7:0] data,
    input [4:0] show,
    output [7:0] out
);
  reg [7:0] acc [0:31];
  integer i;
  initial for (i = 0; i < 32; i = i + 1) acc[i] = 0;
  always @(posedge clk)
    if (en) acc[sel] <= sel == 17 ? {acc[sel][7] ^ data[7], acc[sel][6:0] + data[6:0]} : acc[sel] + data;
  assign out = acc[show];
endmodule
