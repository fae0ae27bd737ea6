// A byte stream's CRC-32 (polynomial 04C11DB7, one byte per clock cycle),
// a 64-bit scrambler that mixes each byte into a feedback shift register,
// and a 32-bit count of the bytes (128 flip-flops). `clear` starts them
// again; `out` shows the low bytes of the three, xored.
module crc_scrambler (
    input clk,
    input clear,
    input valid,
    input [7:0] data,
    output [7:0] out,
    output [31:0] crc_out
);
  reg [31:0] crc = 32'hFFFFFFFF;
  reg [63:0] scramble = 0;
  reg [31:0] count = 0;

  function [31:0] crc_byte(input [31:0] c, input [7:0] d);
    integer k;
    reg [31:0] x;
    begin
      x = c;
      for (k = 0; k < 8; k = k + 1)
        x = (x[31] ^ d[k]) ? {x[30:0], 1'b0} ^ 32'h04C11DB7 : {x[30:0], 1'b0};
      crc_byte = x;
    end
  endfunction

  always @(posedge clk)
    if (clear) begin
      crc <= 32'hFFFFFFFF;
      scramble <= 0;
      count <= 0;
    end else if (valid) begin
      crc <= crc_byte(crc, data);
      scramble <= {scramble[55:0], data ^ scramble[63:56] ^ scramble[38:31]};
      count <= count + 1;
    end

  assign out = crc[7:0] ^ scramble[7:0] ^ count[7:0];
  assign crc_out = ~crc;
endmodule
