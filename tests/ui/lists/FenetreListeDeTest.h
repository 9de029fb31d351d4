/*
 * Provides a list window whose columns are given by name, and a guard that publishes it as the
 * current list while a test runs. The guard's constructor builds the window, ties it to a
 * composition, registers both with WinAffichage, then has the columns defined and the window
 * shown. Defining the columns ends by restoring them from the catalogue and the shared sort
 * settings. The guard's destructor takes the registrations back, so it must live as long as the
 * test uses the current list.
 */
#pragma once
// A list window of a list kind with catalogue columns, made current in the
// data work group as the display framework makes a list window current: the
// window the column editor and the frame's routines are tried on.

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "ui/controls/Canevas.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::tests {

class TFenetreListeDeTest : public TCustomFicheListe {
 public:
  TFenetreListeDeTest(std::uint8_t genreListe, WinColon::TTypeListe type,
                      std::vector<std::string> noms)
      : genreListe_(genreListe), type_(type), noms_(std::move(noms)) {
    // The window is the list's Qt parent and deletes it, so RecupereListe lends a pointer that
    // nobody else may delete.
    liste_ = new TXeSkinListe(this);
    liste_->setObjectName(QStringLiteral("Liste"));
    liste_->setGeometry(0, 0, 700, 300);
    resize(720, 320);
    TitreCourt = "Liste";
    TitreLong = "La liste";
  }
  TXeSkinListe* RecupereListe() override { return liste_; }
  std::uint8_t Genre() const { return WinColon::GenreDuType(type_); }
  // Old columns are removed first, so a second call does not double them. Restoring comes last
  // because it works on columns that must already exist.
  void DefinirColonnes() override {
    liste_->SupprimerColonnes();
    for (const std::string& nom : noms_)
      liste_->AjouterColonne(
          nom, 50,
          [nom](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
            l.Canvas().EcrireTexteCellule(r, 2, 1, nom, DT_LEFT);
          },
          nullptr, nullptr, nullptr, "");
    liste_->SetNombreTris(2);
    BrancherListe(*liste_, Genre());
    RestaurerColonnes();
  }
  // `tri` is an index into the catalogue, 1 unless the type is Salles or Cours. With a catalogue
  // of 3 names, 2 picks the last one, while 3 is out of range and gives an empty name. Entry 0 is
  // read unchecked, so the catalogue must not be empty.
  void RestaurerColonnes() override {
    const std::span<const char* const> catalogue = WinColon::Catalogue(type_);
    const WinTri::TReglagesTri& r = WinTri::Etat().Reglages;
    std::uint8_t tri = 1;
    if (type_ == WinColon::TTypeListe::Salles) tri = r.Salles[0];
    if (type_ == WinColon::TTypeListe::Cours) tri = r.CoursPrincipal[0];
    RestaurerColonnesDuGenre(*liste_, Genre(), catalogue[0],
                             tri < catalogue.size() ? catalogue[tri] : "");
    if (type_ == WinColon::TTypeListe::Cours && r.CoursPrincipal[1] < catalogue.size())
      liste_->SetColonneTri(2, catalogue[r.CoursPrincipal[1]]);
    ++Restaurations;
  }
  // `rect` goes by reference to the column sizing and is read afterwards, so the list takes the
  // rectangle as that call leaves it.
  void Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) override {
    AppliquerTaillesColonnes(*liste_, Genre(), Elargissements, taille, rect);
    liste_->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  }
  const TTableElargissementsColonnes* Elargissements = nullptr;
  // Counts the calls of RestaurerColonnes; DefinirColonnes adds one too, so it is already 1 once
  // the guard is built.
  int Restaurations = 0;

 private:
  std::uint8_t genreListe_;
  WinColon::TTypeListe type_;
  std::vector<std::string> noms_;
  TXeSkinListe* liste_;
};

// The window shown as the current list of its kind in the data group, for
// the time of a test.
struct ListeCouranteDeTest {
  // Its address is given to the window and to WinAffichage, so this object must stay in place
  // while they hold it.
  TCompositionAffichage Composition;
  std::shared_ptr<TFenetreListeDeTest> Fenetre;
  std::uint8_t GenreListe;

  ListeCouranteDeTest(std::uint8_t genreListe, WinColon::TTypeListe type,
                      std::vector<std::string> noms)
      : GenreListe(genreListe) {
    WinAffichage::GroupeDeTravailCourant = 3;
    Fenetre = std::make_shared<TFenetreListeDeTest>(genreListe, type, std::move(noms));
    Composition.GenreListe = genreListe;
    Composition.Liste = Fenetre;
    Fenetre->SetComposition(&Composition);
    WinAffichage::InfosListe(genreListe).Liste = Fenetre;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Fenetre->DefinirColonnes();
    Fenetre->show();
    QApplication::processEvents();
  }
  // The current composition is cleared because it points into this object, then the kind gets its
  // default list back. The work group stays at 3.
  ~ListeCouranteDeTest() {
    WinAffichage::DefinirCompositionCourante(nullptr);
    WinAffichage::InfosListe(GenreListe).Liste = WinAffichage::InfosListe(GenreListe).ListeParDefaut;
  }
  // A copy would leave WinAffichage pointing at the first object's composition, and its destructor
  // would undo the registration early.
  ListeCouranteDeTest(const ListeCouranteDeTest&) = delete;
  ListeCouranteDeTest& operator=(const ListeCouranteDeTest&) = delete;
  TXeSkinListe& Liste() const { return *Fenetre->RecupereListe(); }
};

}  // namespace zem::tests
