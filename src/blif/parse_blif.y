/* The BLIF grammar: reads the tokens of one file, turns every .names table
 * into an equation of the declaration's forest, stores every latch's initial
 * value, and at .end builds the file's automaton. Every reduction writes one
 * trace line to the log ("group[,alternative] --> message").
 *
 * The parser uses default reductions: a state with a single reduction
 * reduces without reading a look-ahead, so an identifier is reduced while
 * its text is still the scanner's current one, and the start check runs
 * before the first token is read.
 *
 * Syntax errors are reported as "syntax error, unexpected X, expecting A or
 * B", with the token names of the scanner and "$end" for the end of input,
 * followed by a line giving the file, the line and what stands there (the
 * unsupported construct that led to the error, when there is one); there is
 * no recovery.
 */
%define api.prefix {blif}
%define api.pure full
%define parse.error custom

%code requires {
#include <list>
#include <string>
}

%code provides {
int bliflex(BLIFSTYPE* value);
void bliferror(const char* message);
}

%code {
#include <cstdlib>
#include <iostream>

#include "blif/blif_lexer.h"
#include "blif/class_blif_parser.h"
#include "blif/class_equation_blif.h"

namespace {

void trace(int group, int alternative, std::string_view message)
{
    blif_debuger_law(group, alternative, message, pblif_parser->debug,
                     *pblif_parser->log);
}

const char* const value_zero_message = "operateur ``0 logique''";
const char* const value_one_message = "operateur ``1 logique''";

}  // namespace
}

%union {
    std::string* text;
    std::list<std::string>* names;
    int value;
    std::list<int>* row;
    std::list<std::list<int>>* rows;
}

%token TOKEN_NL 258
%token TOKEN_model 259
%token TOKEN_inputs 260
%token TOKEN_outputs 261
%token TOKEN_latch 262
%token TOKEN_names 263
%token TOKEN_end 264
%token TOKEN_ZERO 265
%token TOKEN_ONE 266
%token TOKEN_indif 267
%token TOKEN_ident 268

%type <text> ident nom_circuit nom_declaration next_var actual_var initial_value
%type <names> ident_list declaration_bool
%type <value> value
%type <row> value_list prod
%type <rows> prod_list

%destructor { delete $$; } <text> <names> <row> <rows>

%start boolean_automaton

%%

boolean_automaton:
    start_check nom_declaration input_declarations output_declarations
    equations_list TOKEN_end
        {
            trace(1, 1, "definition finale");
            delete $2;
            pblif_parser->build_automaton();
        }
    ;

start_check:
    %empty
        {
            if (!pblif_parser->check_preparse())
                YYABORT;
        }
    ;

nom_declaration:
    TOKEN_model nom_circuit
        { trace(2, 1, "definition nom declaration"); $$ = $2; }
    ;

input_declarations:
    %empty
        { trace(3, 1, "definition liste inputs vide"); }
  | input_lines
    ;

/* Repeated .inputs lines add to the list (the pre-parse took the names). */
input_lines:
    TOKEN_inputs ident_list
        { trace(3, 2, "definition liste inputs"); delete $2; }
  | input_lines TOKEN_inputs ident_list
        { trace(3, 3, "ajout liste inputs"); delete $3; }
    ;

output_declarations:
    %empty
        { trace(4, 1, "definition liste output vide"); }
  | output_lines
    ;

output_lines:
    TOKEN_outputs ident_list
        {
            trace(4, 2, "definition liste output");
            pblif_parser->note_outputs(*$2);
            delete $2;
        }
  | output_lines TOKEN_outputs ident_list
        {
            trace(4, 3, "ajout liste output");
            pblif_parser->note_outputs(*$3);
            delete $3;
        }
    ;

ident_list:
    ident
        {
            trace(5, 1, "creation liste ident");
            $$ = new std::list<std::string>{*$1};
            delete $1;
        }
  | ident_list ident
        {
            trace(5, 2, "ajout ident liste");
            $$ = $1;
            $$->push_back(*$2);
            delete $2;
        }
    ;

ident:
    TOKEN_ident
        {
            $$ = new std::string(internal_name(std::string(
                pblif_parser->lexer->YYText(), pblif_parser->lexer->YYLeng())));
            pblif_parser->last_name_line = pblif_parser->lexer->lineno();
            trace(6, 1, *$$);
        }
    ;

equations_list:
    %empty
        { trace(7, 1, "equation booleenne gen seule"); }
  | equations_list equation
        { trace(7, 2, "ajout equation gen liste"); }
    ;

equation:
    equation_latch
        { trace(8, 1, "equation de latch"); }
  | equation_bool
        { trace(8, 1, "equation boolenne"); }
    ;

/* .latch input output [type control] [init]: the type and control are
 * checked and dropped (one clock is assumed); without an initial value, or
 * with 2 or 3, the register starts at 0, or free when every value is
 * checked. */
equation_latch:
    TOKEN_latch next_var actual_var initial_value
        {
            trace(9, 1, "def equation latch");
            pblif_parser->store_initial_value(*$3, *$4);
            delete $2;
            delete $3;
            delete $4;
        }
  | TOKEN_latch next_var actual_var
        {
            trace(9, 2, "def equation latch sans valeur initiale");
            pblif_parser->store_initial_value(*$3, "3");
            delete $2;
            delete $3;
        }
  | TOKEN_latch next_var actual_var latch_clock initial_value
        {
            trace(9, 3, "def equation latch avec horloge");
            pblif_parser->store_initial_value(*$3, *$5);
            delete $2;
            delete $3;
            delete $5;
        }
  | TOKEN_latch next_var actual_var latch_clock
        {
            trace(9, 4, "def equation latch avec horloge sans valeur initiale");
            pblif_parser->store_initial_value(*$3, "3");
            delete $2;
            delete $3;
        }
    ;

latch_clock:
    ident ident
        {
            trace(20, 1, "type et controle de latch");
            const bool known_type = *$1 == "fe" || *$1 == "re" || *$1 == "ah"
                                    || *$1 == "al" || *$1 == "as";
            const std::string type = *$1;
            delete $1;
            delete $2;
            if (!known_type) {
                bliferror(("syntax error, latch type " + type
                           + " is none of fe, re, ah, al, as").c_str());
                pblif_parser->report_latch_field_error(type);
                YYABORT;
            }
        }
    ;

equation_bool:
    declaration_bool TOKEN_NL prod_list TOKEN_NL
        {
            trace(10, 1, "def equation bool");
            const bool converted = pblif_parser->convert_table(*$1, *$3);
            delete $1;
            delete $3;
            if (!converted)
                YYABORT;
        }
  | declaration_bool TOKEN_NL
        {
            trace(10, 2, "def equation bool restreinte");
            const bool converted =
                pblif_parser->convert_table(*$1, std::list<std::list<int>>());
            delete $1;
            if (!converted)
                YYABORT;
        }
    ;

declaration_bool:
    TOKEN_names ident_list
        { trace(11, 1, "def declaration bool"); $$ = $2; }
    ;

next_var:
    ident
        {
            trace(12, 1, "def var suivante");
            pblif_parser->note_latch_input(*$1);
            $$ = $1;
        }
    ;

actual_var:
    ident
        { trace(13, 1, "def var actuelle"); $$ = $1; }
    ;

initial_value:
    TOKEN_ZERO
        { trace(14, 1, "valeur initiale 0"); $$ = new std::string("0"); }
  | TOKEN_ONE
        { trace(14, 2, "valeur initiale 1"); $$ = new std::string("1"); }
  | ident
        {
            trace(14, 3, "valeur initiale inconnue");
            $$ = $1;
            if (*$$ != "2" && *$$ != "3") {
                bliferror(("syntax error, latch initial value " + *$$
                           + " is none of 0, 1, 2, 3").c_str());
                pblif_parser->report_latch_field_error(*$$);
                delete $$;
                YYABORT;
            }
        }
    ;

prod_list:
    prod
        {
            trace(15, 1, "premier produit");
            $$ = new std::list<std::list<int>>{*$1};
            delete $1;
        }
  | prod_list TOKEN_NL prod
        {
            trace(15, 2, "OR produit");
            $$ = $1;
            $$->push_back(*$3);
            delete $3;
        }
    ;

prod:
    value_list
        { trace(16, 1, "produit"); $$ = $1; }
    ;

value_list:
    value
        {
            trace(17, 1, " liste de var a 1 element");
            pblif_parser->row_lines.push_back(pblif_parser->lexer->lineno());
            $$ = new std::list<int>{$1};
        }
  | value_list value
        { trace(17, 2, " add var liste"); $$ = $1; $$->push_back($2); }
    ;

value:
    TOKEN_ZERO
        { trace(18, 1, value_zero_message); $$ = 0; }
  | TOKEN_ONE
        { trace(18, 2, value_one_message); $$ = 1; }
  | TOKEN_indif
        { trace(18, 3, "indiferent detecte :"); $$ = 2; }
    ;

nom_circuit:
    ident
        { trace(19, 1, "nom circuit"); $$ = $1; }
    ;

%%

namespace {

// The name a syntax-error message gives a token.
std::string token_name(yysymbol_kind_t kind)
{
    if (kind == YYSYMBOL_YYEOF) return "$end";
    return yysymbol_name(kind);
}

}  // namespace

// "syntax error, unexpected X", then ", expecting A or B ..." when the state
// expects at most four tokens, listed in token-code order.
static int yyreport_syntax_error(const yypcontext_t* context)
{
    const yysymbol_kind_t unexpected = yypcontext_token(context);
    if (unexpected == YYSYMBOL_YYEMPTY) {
        bliferror("syntax error");
        pblif_parser->report_error_location();
        return 0;
    }
    enum { most_expected = 4 };
    yysymbol_kind_t expected[most_expected];
    const int expected_count =
        yypcontext_expected_tokens(context, expected, most_expected);
    std::string message = "syntax error, unexpected " + token_name(unexpected);
    for (int i = 0; i < expected_count; ++i)
        message += (i == 0 ? ", expecting " : " or ") + token_name(expected[i]);
    bliferror(message.c_str());
    if (unexpected == YYSYMBOL_YYEOF)
        pblif_parser->report_error_location("at the end of the file");
    else if (unexpected == YYSYMBOL_TOKEN_model)
        pblif_parser->report_error_location("a second .model is not supported");
    else
        pblif_parser->report_error_location();
    return 0;
}
