#pragma once
// The letters' spell checker: the French dictionary of the system
// (hunspell's), loaded once for the program at its first use, and the words
// the user added or ignored for the rest of the session. A text's words are
// letters joined by inner apostrophes or hyphens; a merge field's tag
// («...») and any word the tags' rule knows are left alone, as are words
// holding digits.
//
// Texts are the program's narrow text (one byte a character), so that a
// fault's position is also its position in the editor's text.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zem {

class TBaliseIgnore;

struct TFauteOrthographe {
  std::size_t Debut = 0, Longueur = 0;
  bool operator==(const TFauteOrthographe&) const = default;
};

class TCorrecteurOrthographe {
 public:
  // On the dictionary of those two files; without them, every word is
  // right. The tags' rule is the program's (none: tags are words).
  TCorrecteurOrthographe(const std::string& affixes, const std::string& dictionnaire,
                         const TBaliseIgnore* balises);
  ~TCorrecteurOrthographe();
  TCorrecteurOrthographe(const TCorrecteurOrthographe&) = delete;
  TCorrecteurOrthographe& operator=(const TCorrecteurOrthographe&) = delete;

  // The program's checker (the system's French dictionary), made at the
  // first call, over the program's tags' rule (made then when there is none).
  static TCorrecteurOrthographe& Programme();

  bool DictionnaireCharge() const;
  bool MotCorrect(std::string_view mot) const;
  std::vector<std::string> Suggestions(std::string_view mot) const;
  // Taken as right until the program ends.
  void Ajouter(std::string_view mot);
  void Ignorer(std::string_view mot);
  // The misspelt words of a text, in order.
  std::vector<TFauteOrthographe> Fautes(std::string_view texte) const;

 private:
  struct TDonnees;
  std::unique_ptr<TDonnees> d_;
};

namespace CorrecteurOrthographe {

// Where the system keeps its dictionaries, ending with a separator.
std::string DossierDictionnaires();

}  // namespace CorrecteurOrthographe
}  // namespace zem
