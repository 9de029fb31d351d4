/*
 * Replaces tags, names between guillemets, in a letter's text by values taken from an addressee,
 * and supplies the same tags to the insertion menu and to the spell checker's list of words to
 * ignore. Groups own their items and the container owns the groups; their order of addition is the
 * order of replacement and of the menu. For a merge, the container positions the addressee, lends
 * it to one item at a time and has the text replace that item's tag. The ignore rule is a single
 * object for the program, created on demand, whose ownership can be handed over once and for all.
 */
#include "publish/letters/WinCourrierRubriques.h"

#include <algorithm>

#include "framework/Modules.h"
#include "framework/TexteLocale.h"
#include "publish/letters/WinInfosPublipostage.h"

namespace zem {

namespace {

// The guillemets as single Windows-1252 bytes; the searches below compare bytes, so the texts must
// be in that encoding.
constexpr char Ouvrante = '\xAB', Fermante = '\xBB';

std::unique_ptr<TBaliseIgnore>& Regle() {
  static std::unique_ptr<TBaliseIgnore> regle;
  return regle;
}

bool& Remise() {
  static bool remise = false;
  return remise;
}

}  // namespace

TRubriqueItem::TRubriqueItem(TRubriques& groupe, std::string nom, std::string libelle,
                             std::string sousMenu)
    : Groupe(groupe), Nom(std::move(nom)), Libelle(std::move(libelle)), SousMenu(std::move(sousMenu)) {
  // A blank would cut the tag in two words for the spell checker.
  if (Nom.find(' ') != std::string::npos)
    Modules::Tracer("Les espaces sont interdits dans les noms de balises (correcteur ortho) " + Nom);
}

std::string TRubriqueItem::Balise() const { return TRubriques::Balise(Nom); }

// Finds the tag whatever its case and asks for the value at the first occurrence only, so an item
// whose tag is absent from the text is never computed.
bool TTexteRubriques::RemplacerRubrique(TRubriqueItem& rubrique) {
  const std::string balise = MajusculesAnsi(rubrique.Balise());
  if (balise.empty()) return true;
  // Windows-1252 upper-cases byte for byte: positions stay those of the text.
  std::string majuscules = MajusculesAnsi(Texte);
  std::string valeur;
  bool calculee = false;
  for (std::size_t p = majuscules.find(balise); p != std::string::npos;
       p = majuscules.find(balise, p)) {
    if (!calculee) {
      valeur = rubrique.Valeur();
      calculee = true;
    }
    Texte.replace(p, balise.size(), valeur);
    // The upper-case copy must keep the length of the text, or later positions would drift. With a
    // 5-byte tag at 2 and a 2-byte value, both strings lose 3 bytes and the search resumes at 4.
    majuscules.replace(p, balise.size(), std::string(valeur.size(), '\0'));
    // Skipping the value keeps one that contains its own tag from being replaced again without
    // end.
    p += valeur.size();
  }
  return true;
}

TRubriques::TRubriques(TRubriquesCourrier& conteneur, std::string titre)
    : Conteneur(conteneur), Titre(std::move(titre)) {}

void TRubriques::AjouterRubrique(std::unique_ptr<TRubriqueItem> rubrique) {
  rubriques_.push_back(std::move(rubrique));
}

// The comparison is exact, case included, and the first of two items with the same name wins. The
// group keeps ownership of the item returned.
TRubriqueItem* TRubriques::RubriqueDeNom(std::string_view nom) const {
  for (const auto& r : rubriques_)
    if (r->Nom == nom) return r.get();
  return nullptr;
}

TRubriqueItem* TRubriques::RubriqueDIndice(int i) const {
  return i >= 0 && i < NombreDeRubriques() ? rubriques_[static_cast<std::size_t>(i)].get()
                                           : nullptr;
}

std::string TRubriques::Balise(std::string_view nom) {
  return std::string(1, Ouvrante) + std::string(nom) + Fermante;
}

std::uint8_t TRubriques::Mode() const { return Conteneur.Mode(); }

void TRubriquesCourrier::Ajouter(std::unique_ptr<TRubriques> groupe) {
  groupes_.push_back(std::move(groupe));
}

TRubriques* TRubriquesCourrier::Groupe(int i) const {
  return i >= 0 && i < NombreDeGroupes() ? groupes_[static_cast<std::size_t>(i)].get() : nullptr;
}

bool TRubriquesCourrier::Appliquer(IRemplacementRubriques& texte, TDestinataire& destinataire) {
  // Declared before the positioning, so that the addressee is restored on every way out, including
  // a failed positioning or an exception.
  struct TRestauration {
    TDestinataire& d;
    ~TRestauration() { d.Restaurer(); }
  } restauration{destinataire};
  const bool positionne = destinataire.Positionner();
  if (!positionne) return false;
  for (const auto& g : groupes_)
    for (int i = 0; i < g->NombreDeRubriques(); ++i) {
      TRubriqueItem& r = *g->RubriqueDIndice(i);
      // Clears the item's pointer after each replacement, even when it throws, so that no item
      // keeps an addressee that may be gone.
      struct TEffacement {
        TRubriqueItem& r;
        ~TEffacement() { r.Destinataire = nullptr; }
      } effacement{r};
      r.Destinataire = &destinataire;
      texte.RemplacerRubrique(r);
    }
  return true;
}

std::vector<TEntreeMenuRubrique> TRubriquesCourrier::RemplirMenu() const {
  std::vector<TEntreeMenuRubrique> menu, aLaFin;
  for (const auto& g : groupes_) {
    if (!g->Titre.empty()) menu.push_back({TEntreeMenuRubrique::Titre, g->Titre, {}, nullptr});
    std::vector<std::string> sousMenus;  // those of this group already made
    for (int i = 0; i < g->NombreDeRubriques(); ++i) {
      TRubriqueItem* r = g->RubriqueDIndice(i);
      TEntreeMenuRubrique entree{TEntreeMenuRubrique::Rubrique, r->Libelle, r->SousMenu, r};
      // Items for the end of the menu are set aside before the submenu test, so they open no
      // submenu. With A and C in submenu X and B set aside, the menu reads X, A, C, separator, B.
      if (r->EnFinDeMenu) {
        aLaFin.push_back(std::move(entree));
        continue;
      }
      if (!r->SousMenu.empty() &&
          std::find(sousMenus.begin(), sousMenus.end(), r->SousMenu) == sousMenus.end()) {
        sousMenus.push_back(r->SousMenu);
        menu.push_back({TEntreeMenuRubrique::SousMenu, r->SousMenu, {}, nullptr});
      }
      menu.push_back(std::move(entree));
    }
  }
  if (!aLaFin.empty()) {
    menu.push_back({TEntreeMenuRubrique::Separateur, "-", {}, nullptr});
    for (auto& e : aLaFin) menu.push_back(std::move(e));
  }
  return menu;
}

void TRubriquesCourrier::ListerBalises(std::vector<std::string>& balises) const {
  for (const auto& g : groupes_)
    for (int i = 0; i < g->NombreDeRubriques(); ++i) {
      const std::string b = g->RubriqueDIndice(i)->Balise();
      balises.push_back(b);
      // A tag ending in a period is listed a second time without its last two bytes: "«M.»", 4
      // bytes, also gives "«M".
      if (b.size() >= 2 && b.compare(b.size() - 2, 2, std::string(".") + Fermante) == 0)
        balises.push_back(b.substr(0, b.size() - 2));
    }
}

// Keeps the list in upper case, sorted and without duplicates; MotIgnore's binary search depends
// on that order and on the same case conversion.
void TBaliseIgnore::Ajouter(const std::string& balise) {
  const std::string cle = MajusculesAnsi(balise);
  const auto p = std::lower_bound(balises_.begin(), balises_.end(), cle);
  if (p == balises_.end() || *p != cle) balises_.insert(p, cle);
}

bool TBaliseIgnore::MotIgnore(std::string_view mot) const {
  return std::binary_search(balises_.begin(), balises_.end(), MajusculesAnsi(mot));
}

// On success, longueur is the number of bytes to skip; otherwise it is left untouched. In "a «NOM»
// b" at position 2, the closing mark is at 6, lu holds 4 bytes and longueur becomes 5.
bool TBaliseIgnore::Ignorer(std::string_view texte, std::size_t position,
                            std::size_t& longueur) const {
  if (position >= texte.size() || texte[position] != Ouvrante) return false;
  const std::size_t fin = texte.find(Fermante, position + 1);
  const std::string_view lu =
      texte.substr(position, fin == std::string_view::npos ? std::string_view::npos
                                                           : fin - position);
  // The closing mark is put back for the lookup, so a tag cut off by the end of the text is
  // recognised too, with a length that leaves the mark out.
  if (!MotIgnore(std::string(lu) + Fermante)) return false;
  longueur = fin == std::string_view::npos ? lu.size() : lu.size() + 1;
  return true;
}

namespace WinCourrierRubriques {

TBaliseIgnore* BaliseIgnore() { return Regle().get(); }

TBaliseIgnore& CreerBaliseIgnore() {
  if (!Regle()) Regle() = std::make_unique<TBaliseIgnore>();
  return *Regle();
}

// Moving the pointer out leaves the program's own one null: BaliseIgnore then returns null until a
// rule is created again. The flag is set even if there was no rule to hand over, and stays set.
std::unique_ptr<TBaliseIgnore> RemettreBaliseIgnore() {
  Remise() = true;
  return std::move(Regle());
}

bool BaliseIgnoreRemise() { return Remise(); }

// Destroys the rule only while it is still held here; one already handed over belongs to its
// receiver.
void LibererBaliseIgnore() { Regle().reset(); }

}  // namespace WinCourrierRubriques
}  // namespace zem
