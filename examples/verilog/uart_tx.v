// A UART transmitter, 8 data bits, no parity, one stop bit, with an
// active-low asynchronous reset: `start` loads `data` when the line is
// idle; each bit lasts DIVISOR clock cycles.
module uart_tx #(parameter DIVISOR = 5) (
    input clk,
    input rst_n,
    input start,
    input [7:0] data,
    output reg tx,
    output busy
);
  localparam IDLE = 2'd0, START = 2'd1, DATA = 2'd2, STOP = 2'd3;
  (* fsm_encoding = "auto" *) reg [1:0] state;
  reg [2:0] tick;
  reg [2:0] bit_index;
  reg [7:0] shift;

  assign busy = state != IDLE;
  wire bit_done = tick == DIVISOR - 1;

  always @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      state <= IDLE;
      tick <= 0;
      bit_index <= 0;
      shift <= 0;
      tx <= 1;
    end else begin
      tick <= (state == IDLE || bit_done) ? 3'd0 : tick + 3'd1;
      case (state)
        IDLE:
          if (start) begin
            shift <= data;
            state <= START;
            tx <= 0;
          end
        START:
          if (bit_done) begin
            state <= DATA;
            bit_index <= 0;
            tx <= shift[0];
          end
        DATA:
          if (bit_done) begin
            shift <= {1'b0, shift[7:1]};
            if (bit_index == 7) begin
              state <= STOP;
              tx <= 1;
            end else begin
              bit_index <= bit_index + 3'd1;
              tx <= shift[1];
            end
          end
        STOP:
          if (bit_done) state <= IDLE;
      endcase
    end
endmodule
