// fifo.v whose full flag rises one word early: it holds 7 words at most.
module fifo (
    input clk,
    input rst,
    input push,
    input pop,
    input [3:0] din,
    output reg [3:0] dout,
    output full,
    output empty
);
  reg [3:0] mem [0:7];
  reg [2:0] wr_ptr = 0;
  reg [2:0] rd_ptr = 0;
  reg [3:0] count = 0;
  integer i;
  initial begin
    dout = 0;
    for (i = 0; i < 8; i = i + 1) mem[i] = 0;
  end

  assign full = count == 7;
  assign empty = count == 0;
  wire do_push = push && !full;
  wire do_pop = pop && !empty;

  always @(posedge clk)
    if (rst) begin
      wr_ptr <= 0;
      rd_ptr <= 0;
      count <= 0;
    end else begin
      if (do_push) begin
        mem[wr_ptr] <= din;
        wr_ptr <= wr_ptr + 3'd1;
      end
      if (do_pop) begin
        dout <= mem[rd_ptr];
        rd_ptr <= rd_ptr + 3'd1;
      end
      count <= count + (do_push ? 4'd1 : 4'd0) - (do_pop ? 4'd1 : 4'd0);
    end
endmodule
