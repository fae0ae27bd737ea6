// Catching a line the reader writes on standard error, such as the line
// after a syntax error that names the file, the line and the construct, so
// that a message window can show it too. Everything still reaches standard
// error as it did.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

// While it lives, std::cerr passes through it: it keeps the last complete
// line that starts with `prefix`.
class error_line_catch {
public:
  explicit error_line_catch(std::string prefix);
  ~error_line_catch();
  error_line_catch(const error_line_catch&) = delete;
  error_line_catch& operator=(const error_line_catch&) = delete;

  // The last such line, without its line end; empty when none came.
  const std::string& caught() const { return tee_.caught; }

private:
  struct tee : std::streambuf {
    std::streambuf* passed_to = nullptr;
    std::string prefix;
    std::string line;
    std::string caught;

    void take(char c);
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;
  };

  tee tee_;
};
