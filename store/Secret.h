#pragma once
// The clear texts of passwords, handled so that they leave little behind and
// tell nothing by their timing: wiped once they have served, compared in a
// time that does not depend on where they differ, and checked under a wait
// that grows with each failure in a row, so that guessing by trial is slow.
//
// A clear text is never logged, traced or shown: only its coded form
// (TMotDePasse) is stored, and entry fields mask what is typed.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace zem::Secret {

// Overwrites every character a text holds (its whole capacity) with zeros, in
// a way the compiler keeps, then empties it.
void Effacer(std::string& texte);

// Whether two texts hold the same bytes. The time taken depends on their
// lengths only, never on the place of the first difference.
bool Egaux(std::string_view a, std::string_view b);

// A clear text that is wiped when it is replaced or destroyed. A copy or a
// move leaves no unwiped characters in the source.
class TTexteClair {
 public:
  TTexteClair() = default;
  explicit TTexteClair(std::string_view texte) : texte_(texte) {}
  explicit TTexteClair(const char* texte) : texte_(texte) {}
  // The source is wiped once copied.
  explicit TTexteClair(std::string&& texte);
  TTexteClair(const TTexteClair& autre) : texte_(autre.texte_) {}
  TTexteClair(TTexteClair&& autre) noexcept;
  TTexteClair& operator=(const TTexteClair& autre);
  TTexteClair& operator=(TTexteClair&& autre) noexcept;
  TTexteClair& operator=(std::string_view texte);
  ~TTexteClair() { Effacer(texte_); }

  const std::string& Texte() const { return texte_; }
  bool Vide() const { return texte_.empty(); }
  void Vider() { Effacer(texte_); }

 private:
  std::string texte_;
};

// The wait after the n-th failed check in a row (n from 1): half a second,
// doubled at each further failure, never more than eight seconds.
std::chrono::milliseconds DelaiApresEchecs(int echecs);

// How a wait is made: sleeps by default (Initialiser). Tests install a
// procedure that records the delays instead.
using TProcAttente = std::function<void(std::chrono::milliseconds delai)>;
struct TServices {
  TProcAttente Attendre;
};
inline TServices Services;

// The failed checks in a row of one kind of check (a consultation password,
// the connection).
class TEchecs {
 public:
  // One more failure: waits the delay it earns.
  void Echec();
  // A check succeeded: the next failure waits the shortest delay again.
  void Succes() { nombre_ = 0; }
  int Nombre() const { return nombre_; }

 private:
  int nombre_ = 0;
};

void Initialiser();
void Finaliser();

}  // namespace zem::Secret
