// A traffic light: red, green, yellow, in turn, each while `go` is high.
module traffic(input clk, input go, output red, output green, output yellow);
  localparam RED = 2'd0, GREEN = 2'd1, YELLOW = 2'd2;
  reg [1:0] state = RED;
  always @(posedge clk)
    if (go)
      case (state)
        RED: state <= GREEN;
        GREEN: state <= YELLOW;
        default: state <= RED;
      endcase
  assign red = state == RED;
  assign green = state == GREEN;
  assign yellow = state == YELLOW;
endmodule
