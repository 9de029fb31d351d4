#pragma once
// Text values held only in coded form: passwords of users, of the base and of
// the consultation modes.
//
// A coded form has 16 bytes (any values, NUL included): a 4-byte salt that
// changes with the clock at every coding, then 12 scrambled bytes holding the
// clear text (cut to 12 characters), a NUL when it is shorter, and filler. Two
// codings of the same text differ, so values are compared on their decoded
// clear texts, byte for byte.
//
// This only keeps values from being read at a glance: the salt is stored in
// the clear and is all decoding needs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Comparable.h"
#include "framework/Serializable.h"

namespace zem {

// The key that codings use when none is given: four characters, the same in
// every build. It only feeds the salt; decoding does not need it.
constexpr std::string_view CleCodageParDefaut = "ZEM1";

class TCustomCodage : public TCustomSerializable, public IComparable {
 public:
  // The length of a whole coded form.
  static constexpr std::size_t LongueurCodeComplet = 16;

  // Holds the coded form of a clear text.
  explicit TCustomCodage(std::string_view clair = "") : code_(Coder(clair, "")) {}
  const char* NomClasse() const override { return "TCustomCodage"; }

  const std::string& Code() const { return code_; }
  // Stores a coded form unchanged.
  void SetCode(std::string_view code);
  // Code := the 16 bytes of a raw buffer (a field of a file record).
  void SetCodeDepuisTampon(const void* tampon);
  std::string ValeurClaire() const { return Decoder(code_); }
  void SetValeurClaire(std::string_view clair) { code_ = Coder(clair, ""); }

  // The length of Code, then its bytes.
  void EcrireDonnees(IEcrivain* ecrivain, TObject* contexte) override;
  // A length, then that many bytes into Code (a negative length reads nothing).
  void LireDonnees(ILecteur* lecteur, TObject* contexte) override;

  // The clear texts compared byte for byte: -1, 0 or 1. Raises EInvalidCast
  // when the other object is not a coded value.
  int Comparer(TObject* autre, int option) override;

  // The number of coded characters after the salt.
  static constexpr int LongueurCode() { return 12; }
  // The coded form of a clear text (an empty key: the default key).
  static std::string Coder(std::string_view clair, std::string_view cle);
  // The clear text of a coded form (an empty code: an empty text). A text not
  // made by Coder gives whatever the unscrambling gives.
  static std::string Decoder(std::string_view code);
  // A text holding exactly the bytes of a raw buffer.
  static std::string TexteDepuisTampon(const void* tampon,
                                       std::size_t taille = LongueurCodeComplet);
  static std::string Copier(std::string_view texte) { return std::string(texte); }

 private:
  std::string code_;
};

// The class through which every password is coded, decoded and compared.
class TMotDePasse : public TCustomCodage {
 public:
  using TCustomCodage::TCustomCodage;
  const char* NomClasse() const override { return "TMotDePasse"; }
};

}  // namespace zem
