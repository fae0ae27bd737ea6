// The datapath of a small processor: sixteen registers of 16 bits, an ALU
// and a zero flag, driven by one instruction per clock cycle (264
// flip-flops). An instruction is op[15:12] rd[11:8] rs[7:4] imm[3:0]:
//   0 nop          1 rd = imm        2 rd = rd + rs    3 rd = rd - rs
//   4 rd = rd & rs 5 rd = rd | rs    6 rd = rd ^ rs    7 rd = rs << imm
//   8 rd = rs >> imm                 9 rd = rs         others: nop
// The ALU ops set the zero flag; `out` shows register rs, `zero` the flag.
module datapath (
    input clk,
    input [15:0] instr,
    output [15:0] out,
    output zero
);
  reg [15:0] r [0:15];
  reg z = 0;
  integer i;
  initial for (i = 0; i < 16; i = i + 1) r[i] = 0;

  wire [3:0] op = instr[15:12];
  wire [3:0] rd = instr[11:8];
  wire [3:0] rs = instr[7:4];
  wire [3:0] imm = instr[3:0];
  wire [15:0] a = r[rd];
  wire [15:0] b = r[rs];

  reg [15:0] result;
  reg writes;
  always @* begin
    writes = 1;
    case (op)
      4'd1: result = {12'd0, imm};
      4'd2: result = a + b;
      4'd3: result = a - b;
      4'd4: result = a & b;
      4'd5: result = a | b;
      4'd6: result = a ^ b;
      4'd7: result = b << imm;
      4'd8: result = b >> imm;
      4'd9: result = b;
      default: begin
        result = 0;
        writes = 0;
      end
    endcase
  end
  wire sets_flag = op >= 4'd2 && op <= 4'd8;

  always @(posedge clk) begin
    if (writes) r[rd] <= result;
    if (sets_flag) z <= result == 0;
  end

  assign out = b;
  assign zero = z;
endmodule
