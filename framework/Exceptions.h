#pragma once
// The exceptions of the program. Operations report through their status or
// error trees; these are thrown only where a routine must raise (a conversion
// that cannot be done, a list index out of range, a bad type cast, a corrupt
// old base file). Messages are the system's own, in Windows-1252.

#include <stdexcept>
#include <string>

namespace zem {

class EZem : public std::runtime_error {
 public:
  explicit EZem(const std::string& message) : std::runtime_error(message) {}
};

class EConvertError : public EZem {
 public:
  using EZem::EZem;
};

class EListError : public EZem {
 public:
  using EZem::EZem;
};

class EInvalidCast : public EZem {
 public:
  using EZem::EZem;
  EInvalidCast() : EZem("Transtypage incorrect") {}
};

class EInOutError : public EZem {
 public:
  using EZem::EZem;
};

// A stream that could not give or take every byte asked of it.
class EReadError : public EZem {
 public:
  using EZem::EZem;
  EReadError() : EZem("Erreur de lecture de flux") {}
};

class EWriteError : public EZem {
 public:
  using EZem::EZem;
  EWriteError() : EZem("Erreur d'écriture de flux") {}
};

// A base file of the old format that cannot be read on: raised by the
// readers of its tables, caught by the old-format reader, which tells the user.
class EReadZemError : public EZem {
 public:
  using EZem::EZem;
};

// A write to a base file that did not take every byte asked (a full disk, a
// lost network folder...): carries the system's error code; its message is
// the system's text for that code.
class TExceptionWriteStream : public EZem {
 public:
  TExceptionWriteStream(int codeErreur, const std::string& message)
      : EZem(message), codeErreur_(codeErreur) {}
  int CodeErreur() const { return codeErreur_; }

 private:
  int codeErreur_;
};

}  // namespace zem
