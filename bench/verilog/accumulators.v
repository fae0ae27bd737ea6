// Thirty-two independent 8-bit accumulators (256 flip-flops): at each
// clock cycle the one that `sel` names adds `data` when `en` is 1, and
// `out` shows the one that `show` names.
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
    if (en) acc[sel] <= acc[sel] + data;
  assign out = acc[show];
endmodule
