#pragma once
// Merge fields ("rubriques"): tags that stand in a letter or an SMS for data
// of the recipient, of the school or of the event the letter is about, and
// that are replaced by that data when the text is composed for one
// recipient. A field named N is written "«N»" (characters 171 and 187);
// names are the texts of translation keys, so the tag words follow the
// language.
//
// A field set (TRubriquesCourrier) owns its groups (TRubriques), which own
// their fields (TRubriqueItem) in insertion order. The text that holds the
// tags replaces them through the replacement interface (IRemplacementRubriques),
// which the letter object and the SMS text implement.
//
// The spell checker is kept from flagging tags by one program-wide rule
// (TBaliseIgnore) that knows every tag; the checker takes it over when the
// main window is first shown, else the program frees it at its end.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>


namespace zem {

class TDestinataire;

// The six tags of an address block (a field group's BalisesAdresse): the
// civility is empty for a student.
struct TBalisesAdresse {
  std::string Civilite, Nom, Prenom, Adresse, Ville, CodePostal;
};
class TRubriques;
class TRubriquesCourrier;

class TRubriqueItem {
 public:
  // Both flags false; the group it is given to (AjouterRubrique) owns it.
  TRubriqueItem(TRubriques& groupe, std::string nom, std::string libelle,
                std::string sousMenu = {});
  virtual ~TRubriqueItem() = default;
  TRubriqueItem(const TRubriqueItem&) = delete;
  TRubriqueItem& operator=(const TRubriqueItem&) = delete;
  // The replacement text for the current recipient; empty here.
  virtual std::string Valeur() { return {}; }
  // "«" + Nom + "»".
  virtual std::string Balise() const;

  TRubriques& Groupe;
  std::string Nom, Libelle;
  bool EnFinDeMenu = false;
  // Choosing it inserts the address block instead of the tag.
  bool BlocAdresse = false;
  std::string SousMenu;
  // The recipient during a replacement, none otherwise.
  TDestinataire* Destinataire = nullptr;
};

// What a text that holds tags does with one field: every occurrence of the
// field's tag replaced by its value.
class IRemplacementRubriques {
 public:
  virtual ~IRemplacementRubriques() = default;
  virtual bool RemplacerRubrique(TRubriqueItem& rubrique) = 0;
};

// A plain text (an SMS) whose tags are replaced, case ignored.
class TTexteRubriques : public IRemplacementRubriques {
 public:
  explicit TTexteRubriques(std::string texte = {}) : Texte(std::move(texte)) {}
  bool RemplacerRubrique(TRubriqueItem& rubrique) override;
  std::string Texte;
};

class TRubriques {
 public:
  explicit TRubriques(TRubriquesCourrier& conteneur, std::string titre = {});
  virtual ~TRubriques() = default;
  TRubriques(const TRubriques&) = delete;
  TRubriques& operator=(const TRubriques&) = delete;
  // The tags of an address block; all empty here.
  virtual TBalisesAdresse BalisesAdresse() const { return {}; }

  void AjouterRubrique(std::unique_ptr<TRubriqueItem> rubrique);
  int NombreDeRubriques() const { return static_cast<int>(rubriques_.size()); }
  TRubriqueItem* RubriqueDeNom(std::string_view nom) const;
  TRubriqueItem* RubriqueDIndice(int i) const;
  static std::string Balise(std::string_view nom);
  std::uint8_t Mode() const;

  TRubriquesCourrier& Conteneur;
  std::string Titre;

 private:
  std::vector<std::unique_ptr<TRubriqueItem>> rubriques_;
};

// One entry of the menu through which the editors insert a field: a group
// title (no field), a submenu (its caption; its entries name it), a
// separator, or a field's entry (in the submenu it names, or at the top).
struct TEntreeMenuRubrique {
  enum TGenre { Titre, SousMenu, Separateur, Rubrique } Genre = Rubrique;
  std::string Libelle;
  std::string DansSousMenu;
  TRubriqueItem* Item = nullptr;
};

class TRubriquesCourrier {
 public:
  TRubriquesCourrier() = default;
  virtual ~TRubriquesCourrier() = default;
  TRubriquesCourrier(const TRubriquesCourrier&) = delete;
  TRubriquesCourrier& operator=(const TRubriquesCourrier&) = delete;

  void Ajouter(std::unique_ptr<TRubriques> groupe);
  void Vider() { groupes_.clear(); }
  int NombreDeGroupes() const { return static_cast<int>(groupes_.size()); }
  TRubriques* Groupe(int i) const;
  // The first group of exactly that class, or none.
  template <class G>
  G* GroupeDeClasse() const {
    for (const auto& g : groupes_)
      if (typeid(*g) == typeid(G)) return static_cast<G*>(g.get());
    return nullptr;
  }
  // The recipient positioned, every field of every group replaced in the
  // text for it, the recipient restored (also when a replacement fails);
  // answers whether the positioning succeeded.
  bool Appliquer(IRemplacementRubriques& texte, TDestinataire& destinataire);
  // The menu's entries in order: per group its title, then its fields (in
  // their submenu, made at its first use); the fields kept for the end of
  // the menu after a separator.
  std::vector<TEntreeMenuRubrique> RemplirMenu() const;
  // Every group's tags, and for a tag ending with ".»" the same without its
  // last two characters.
  void ListerBalises(std::vector<std::string>& balises) const;
  virtual std::uint8_t Mode() const { return 0; }

 protected:
  // Called once the set is made; nothing here.
  virtual void Initialiser() {}

 private:
  std::vector<std::unique_ptr<TRubriques>> groupes_;
};

// The spell checker's rule for tags: a "«" at the parser's position starts
// a tag read up to the next "»" (or the end), ignored when known; a known
// word is ignored. Case ignored.
class TBaliseIgnore {
 public:
  void Ajouter(const std::string& balise);
  bool Actif() const { return true; }
  // The text at `position` (from 0): true and the length to skip when a
  // known tag starts there.
  bool Ignorer(std::string_view texte, std::size_t position, std::size_t& longueur) const;
  bool MotIgnore(std::string_view mot) const;
  const std::vector<std::string>& Balises() const { return balises_; }

 private:
  std::vector<std::string> balises_;  // upper-cased, sorted
};

namespace WinCourrierRubriques {

// The program-wide rule; none until a field set is made, and none made
// again once the spell checker holds it.
TBaliseIgnore* BaliseIgnore();
// Made (owned by the program) when there is none.
TBaliseIgnore& CreerBaliseIgnore();
// The spell checker takes the rule over: the program no longer frees it.
std::unique_ptr<TBaliseIgnore> RemettreBaliseIgnore();
bool BaliseIgnoreRemise();
// Frees the rule when the program still owns it (the program's end).
void LibererBaliseIgnore();

}  // namespace WinCourrierRubriques
}  // namespace zem
