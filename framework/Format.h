#pragma once
// Formatting in the syntax of the program's message texts:
//   "%" [index ":"] ["-"] [width] ["." precision] type
// with the types d, u, x (integers), e, f, g, n, m (floating numbers), s
// (texts and characters) and p (pointers), "*" for a width or precision taken
// from the arguments, "%%" for a percent sign. Floating numbers use the
// regional decimal separator (",") and %f two decimals by default. Every
// argument is checked against its type: a mismatch or a missing argument
// raises EConvertError, never undefined behaviour, so that a format coming
// from a dictionary or a file cannot harm the program.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/DateHeure.h"
#include "framework/ShortString.h"

namespace zem {

class TArg {
 public:
  enum class Genre { Entier, Reel, Texte, Caractere, Pointeur };

  TArg(int v) : genre_(Genre::Entier), entier_(v), est64_(false) {}
  TArg(unsigned v) : genre_(Genre::Entier), entier_(static_cast<std::int64_t>(v)), est64_(false) {}
  TArg(long v) : genre_(Genre::Entier), entier_(v), est64_(true) {}
  TArg(long long v) : genre_(Genre::Entier), entier_(v), est64_(true) {}
  TArg(unsigned long v)
      : genre_(Genre::Entier), entier_(static_cast<std::int64_t>(v)), est64_(true) {}
  TArg(unsigned long long v)
      : genre_(Genre::Entier), entier_(static_cast<std::int64_t>(v)), est64_(true) {}
  TArg(short v) : TArg(static_cast<int>(v)) {}
  TArg(unsigned short v) : TArg(static_cast<int>(v)) {}
  TArg(signed char v) : TArg(static_cast<int>(v)) {}
  TArg(unsigned char v) : TArg(static_cast<int>(v)) {}
  TArg(double v) : genre_(Genre::Reel), reel_(v) {}
  TArg(float v) : genre_(Genre::Reel), reel_(v) {}
  TArg(char v) : genre_(Genre::Caractere), texte_(1, v) {}
  TArg(const char* v) : genre_(Genre::Texte), texte_(v ? v : "") {}
  TArg(const std::string& v) : genre_(Genre::Texte), texte_(v) {}
  TArg(std::string_view v) : genre_(Genre::Texte), texte_(v) {}
  template <std::size_t N>
  TArg(const ShortString<N>& v) : genre_(Genre::Texte), texte_(v.vue()) {}
  TArg(const void* v) : genre_(Genre::Pointeur), pointeur_(reinterpret_cast<std::uintptr_t>(v)) {}
  TArg(bool) = delete;  // a boolean is not a number: say what to print

  Genre genre() const { return genre_; }
  std::int64_t entier() const { return entier_; }
  bool est64() const { return est64_; }
  double reel() const { return reel_; }
  const std::string& texte() const { return texte_; }
  std::uintptr_t pointeur() const { return pointeur_; }

 private:
  Genre genre_;
  std::int64_t entier_ = 0;
  bool est64_ = false;
  double reel_ = 0;
  std::string texte_;
  std::uintptr_t pointeur_ = 0;
};

std::string FormatArgs(std::string_view format, std::span<const TArg> arguments);

// One placeholder of a format text, as written after its "%".
struct TSpecification {
  int Index = -1;              // "n:" an argument index, else -1
  bool IndexEtoile = false;    // "*:" the index taken from an argument
  bool AGauche = false;        // "-"
  int Largeur = -1;            // -1: none
  bool LargeurEtoile = false;  // "*": the width taken from an argument
  int Precision = -1;          // -1: none; "." alone gives 0
  bool PrecisionEtoile = false;
  char Type = 0;  // the type letter, in lower case
};
// Reads the placeholder that begins at pos, just after its "%" (never "%%");
// pos then follows it. False when the text there is no placeholder (cut
// short, a number beyond 100000, a ":" without an index). The type letter is
// not checked: see GenreArgument.
bool LireSpecification(std::string_view format, std::size_t& pos, TSpecification& spec);
// The kind of argument a type letter takes: 'e' integer (d u x), 'r' real
// (e f g n m), 't' text (s), 'p' pointer (p); 0 for a letter that is no type.
char GenreArgument(char type);

template <class... A>
std::string Format(std::string_view format, const A&... arguments) {
  if constexpr (sizeof...(A) == 0) {
    return FormatArgs(format, {});
  } else {
    const TArg tableau[] = {TArg(arguments)...};
    return FormatArgs(format, tableau);
  }
}

// Date and time as text: d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z
// zzz, "m" after an hour meaning minutes, / and : for the regional separators,
// and text between quotes kept as it stands.
std::string FormatDateTime(std::string_view format, TDateTime date);

// Number conversions of the program (regional decimal separator ",").
std::string IntToStr(std::int64_t valeur);
bool TryStrToInt(std::string_view texte, int& valeur);
int StrToInt(std::string_view texte);  // raises EConvertError
int StrToIntDef(std::string_view texte, int defaut);
bool TryStrToInt64(std::string_view texte, std::int64_t& valeur);
// Accepts "," or "." as the decimal separator.
bool TryStrToFloat(std::string_view texte, double& valeur);
double StrToFloat(std::string_view texte);  // raises EConvertError
// The shortest text (15 significant digits) with the regional separator.
std::string FloatToStr(double valeur);

}  // namespace zem
