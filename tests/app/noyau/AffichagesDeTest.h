/*
 * The form and the list append a line of text to a shared Journal for the calls that matter to the
 * tests, so that a test can compare the exact order of calls across both. They hold the journal by
 * reference and write to it from their destructors too, so the journal must outlive them. A test
 * runs the code under test, then takes the lines with Prendre, which leaves the journal empty for
 * the next step. EnregistrerAffichageDeTest gives the tree factories that build the same classes
 * around the same journal.
 */
#pragma once
// Display forms and list windows that write down what the display framework
// asks of them, in one journal shared by all of them, and their registration
// under a display's path.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/ArrayOfCardinal.h"

namespace zem::tests {

struct Journal {
  std::vector<std::string> Lignes;
  void Noter(const std::string& ligne) { Lignes.push_back(ligne); }
  // The lines written since the last call.
  std::vector<std::string> Prendre() {
    std::vector<std::string> l = std::move(Lignes);
    // A moved-from vector is valid but its content is unspecified; the clear is what guarantees
    // that the next lines start from nothing.
    Lignes.clear();
    return l;
  }
};

// Written in the order left, top, right, bottom: {10, 20, 910, 620} gives "10,20,910,620". The
// expected lines of the layout tests depend on this form.
inline std::string TexteRect(const TRectAffichage& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) +
         "," + std::to_string(r.Bottom);
}

class FicheDeTest : public IFicheAffichage {
 public:
  FicheDeTest(Journal& journal, std::string nom, std::int32_t besoin = 0)
      : journal_(journal), nom_(std::move(nom)), besoin_(besoin) {}
  ~FicheDeTest() override { journal_.Noter(nom_ + " détruite"); }
  // The pointer is into nom_, so it is valid as long as the form lives.
  const char* ClasseFiche() const override { return nom_.c_str(); }
  void DefinirEmplacement(const TypeTailleAffichage& taille, const TRectAffichage& rect) override {
    Taille = taille;
    Rect = rect;
    journal_.Noter(nom_ + ".DefinirEmplacement " + TexteRect(rect));
  }
  void Entrer() override { journal_.Noter(nom_ + ".Entrer"); }
  void Sortir() override { journal_.Noter(nom_ + ".Sortir"); }
  void Actualiser(std::int32_t mode) override {
    journal_.Noter(nom_ + ".Actualiser " + std::to_string(mode));
  }
  bool EstVisible() override { return true; }
  // Attaching also enters, so it leaves two lines, ".Attacher" then ".Entrer"; Detacher likewise
  // leaves ".Detacher" then ".Sortir". The host is kept as a plain pointer and not owned.
  void Attacher(QWidget* hote) override {
    Hote = hote;
    journal_.Noter(nom_ + ".Attacher");
    Entrer();
  }
  void Detacher() override {
    journal_.Noter(nom_ + ".Detacher");
    Sortir();
  }
  // The need is the constructor's number whatever the size asked about. With 250, a zone ending at
  // 910 leaves the list a right edge of 660.
  std::int32_t GetTailleNecessaire(const TypeTailleAffichage&) override { return besoin_; }
  bool AvecBarrePeriodes() override { return true; }

  TypeTailleAffichage Taille;
  TRectAffichage Rect;
  QWidget* Hote = nullptr;

 private:
  Journal& journal_;
  std::string nom_;
  std::int32_t besoin_;
};

class ListeDeTest : public IAffichageListe, public ICompositionListe {
 public:
  // The list takes back the width down to `largeur` from the left of its rectangle.
  ListeDeTest(Journal& journal, std::string nom, std::int32_t largeur = 200)
      : journal_(journal), nom_(std::move(nom)), largeur_(largeur) {}
  ~ListeDeTest() override { journal_.Noter(nom_ + " détruite"); }

  void Afficher(QWidget* parent, std::uint16_t options) override {
    Parent = parent;
    journal_.Noter(nom_ + ".Afficher " + std::to_string(options));
  }
  TXeSkinListe* RecupereListe() override { return nullptr; }
  void DefinirColonnes() override {}
  void RestaurerColonnes() override {}
  void Redimensionner(TypeTailleAffichage&, TRectAffichage& rect) override {
    journal_.Noter(nom_ + ".Redimensionner " + TexteRect(rect));
    // The rectangle is narrowed in place, and the line above was written first, so the journal
    // shows what was offered and not what was taken. With a width of 200, 10..660 becomes 10..210;
    // a rectangle already narrower, such as 0..0, stays as it is.
    rect.Right = std::min(rect.Right, rect.Left + largeur_);
  }
  void RecupereSelection(TListeNumeros& liste) override {
    // Emptied first, so that numbers the caller's list already held do not mix with the selection.
    Traces::ViderListe(liste);
    for (std::uint32_t v : Selection) Traces::InsererTrie(v, liste);
  }
  void AppliquerSelection(const TListeNumeros& liste) override {
    Selection.clear();
    // A TListeNumeros is read from 1 to Nombre inclusive, not from 0.
    for (std::uint32_t i = 1; i <= liste.Nombre; ++i) Selection.push_back(liste.Valeur(i));
    journal_.Noter(nom_ + ".AppliquerSelection " + std::to_string(liste.Nombre));
  }
  bool RecupereRessource(std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre,
                         std::uint32_t& numeroElement, std::uint32_t& genreElement) override {
    journal_.Noter(nom_ + ".RecupereRessource " + std::to_string(element));
    // An item stands for itself: item 12 gives number 12 and kind 0. Item 0 is refused, but the
    // four outputs are written even then.
    numero = numeroElement = element;
    genre = genreElement = 0;
    return element != 0;
  }
  void Actualiser(std::uint8_t mode) override {
    // ModeListe is read during the call, since the refresh gives it its old value back afterwards;
    // the journal is how a test sees the value in force at that moment.
    journal_.Noter(nom_ + ".Actualiser " + std::to_string(mode) + " garde " +
                   std::to_string(WinAffichage::ModeListe));
  }
  void Masquer() override { journal_.Noter(nom_ + ".Masquer"); }
  void RecupereCompteurs(std::int32_t& total, std::int32_t& affiches,
                         std::int32_t& selectionnes) override {
    total = Total;
    affiches = Affiches;
    // The selected count follows Selection, while Total and Affiches are whatever the test puts in
    // them.
    selectionnes = static_cast<std::int32_t>(Selection.size());
  }
  std::int32_t RemplirAvecTout(TArrayOfCardinal& tableau) override {
    // Nothing is added: the result is the number of elements the array already held.
    return tableau.NombreElements();
  }
  std::int32_t RemplirAvecToutParNom(TArrayOfCardinal& tableau) override {
    return tableau.NombreElements();
  }
  std::int32_t RemplirAvecSelection(TArrayOfCardinal& tableau) override {
    // The selection is added to what the array holds, so the returned count includes earlier
    // elements.
    for (std::uint32_t v : Selection) tableau.Ajouter(v);
    return tableau.NombreElements();
  }
  void MettreAJourBoutonComposantes() override {}

  TCompositionAffichage* GetComposition() override { return composition_; }
  // The composition is not owned. Passing null detaches it and is journalled with a different
  // line, ending in "nulle".
  void SetComposition(TCompositionAffichage* composition) override {
    composition_ = composition;
    journal_.Noter(nom_ + (composition ? ".SetComposition" : ".SetComposition nulle"));
  }

  std::vector<std::uint32_t> Selection;
  std::int32_t Total = 0;
  std::int32_t Affiches = 0;
  QWidget* Parent = nullptr;

 private:
  Journal& journal_;
  std::string nom_;
  std::int32_t largeur_;
  TCompositionAffichage* composition_ = nullptr;
};

// Registers under a display's path a form class of that name (made with the
// need given, each creation counted) and, unless `liste` is empty, a list
// window class of that name.
inline void EnregistrerAffichageDeTest(Journal& journal, const char* groupe, const char* onglet,
                                       const char* affichage, const std::string& fiche,
                                       const std::string& liste, int* creations = nullptr,
                                       std::int32_t besoin = 0) {
  // The factory copies the class name but keeps a reference to the journal and the `creations`
  // pointer, so both must remain valid for as long as the factory may be called. A null
  // `creations` means that nothing is counted.
  WinArborescenceZEM::EnregistrerFiche(groupe, onglet, affichage,
                                       {fiche, [&journal, fiche, creations, besoin] {
                                          if (creations) ++*creations;
                                          return new FicheDeTest(journal, fiche, besoin);
                                        }});
  if (!liste.empty())
    WinArborescenceZEM::EnregistrerFenetreListe(
        groupe, onglet, affichage,
        {liste, [&journal, liste] { return std::make_shared<ListeDeTest>(journal, liste); }});
}

}  // namespace zem::tests
