/*
 * Pairs the classes with their GEP divisions in a list, where the user makes or changes a link by
 * editing the GEP cell or with the button. Afficher builds the columns, then the establishments,
 * then the rows, and applies the stored selection last; Actualiser rebuilds the rows and keeps the
 * selection. Both ways of linking publish the selection and make the class current in WinClasse
 * before WinGEP opens the choice, which gets no class as argument. The sort column lives in
 * WinTri's first variant, so it outlasts the row source, which Masquer releases.
 */
#include "exchange/gep/screens/ecrans/FicListeGEPClasse.h"

#include <QPushButton>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "app/noyau/WinArborescenceZEM.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/screens/WinGEP.h"
#include "exchange/gep/screens/WinGroupeDeTravailGEP.h"
#include "exchange/gep/screens/ecrans/PanneauxCorrespondanceGEP.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinClasse.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace DListeGEPClasse {

using Traduction::Traduire;
namespace AC = WinAffClasse;

// The constructor and the legend look these up by key, so Initialiser must have registered them
// before a form is created.
const Traduction::TTexte TextesClasses[] = {
    {"FicGEPMettreCorrespondanceAvecClasse", "Mettre en correspondance avec une division"},
    {"FicListeGEPClasseMettreAJourCorrespondance", "Modifier la correspondance avec une division"},
};

// The key under which WinAffichage keeps this list's selection; Masquer compares it with the list
// on display.
constexpr std::uint8_t GenreListeClasses = 3;
constexpr int MargeClasses = 3, HauteurBoutonsClasses = 45;

// Indexed by the display size, 0 to 9, and shared by both name columns: size 3 gives 180 to each.
constexpr TCustomFicheListe::TLargeurs LargeursClasses{77,  77,  127, 180, 231,
                                                       240, 334, 334, 334, 334};
// The separator stays one pixel wide at every size; it still needs a table because
// RedefinirTaillesColonnes is given one for each column.
constexpr TCustomFicheListe::TLargeurs LargeursSeparateurClasses{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

std::string SourceClasses() { return GEPStruc::NomSourceGEP(); }

std::uint8_t GenreColonnesClasses() { return WinColon::GenreDuType(WinColon::TTypeListe::Classes); }

// 0 stands both for no class and for a class without a division; the callers read it as "not
// linked yet".
std::uint32_t DivisionDeLaClasse(std::uint32_t classe) {
  return classe ? WinClasse::Unite().Valeur(classe, &TClasse::DivisionGEP) : 0;
}

// The classes list's sort column when this list shows it, else the name.
std::string ColonneTriGardeeClasses(const TXeSkinListe& l) {
  return TPanneauxCorrespondanceGEP::ColonneTriGardee(l, WinColon::Catalogue(WinColon::TTypeListe::Classes),
                                                       WinTri::Etat().Reglages.Classes[0], "ColClasseNom");
}

}  // namespace DListeGEPClasse

using namespace DListeGEPClasse;

TFicheListeGEPClasses::TFicheListeGEPClasses(QWidget* parent)
    : TCustomFicheListeClasses(parent),
      Panneaux(std::make_unique<TPanneauxCorrespondanceGEP>(*this, "ListeGEPClasses")) {
  setObjectName(QStringLiteral("FicheListeGEPClasses"));
  BtnCorrespondance = Panneaux->Bouton("BtnCorrespondance");
  BtnCorrespondance->setText(
      VersQString(Traduire("FicGEPMettreCorrespondanceAvecClasse") + " " + SourceClasses()));
  connect(BtnCorrespondance, &QPushButton::clicked, this, [this] { BtnCorrespondanceClick(); });
  // A non-zero mode, so that the selection is published again once the rows of the new
  // establishment are in place.
  Panneaux->ApresChangementEtablissement = [this] { Actualiser(1); };
  TitreCourt = TitreLong = Traduire("FicGepTitreListeClasses");
}

// Defaulted here and not in the header, where TPanneauxCorrespondanceGEP is only declared: the
// unique_ptr needs the complete type to delete it.
TFicheListeGEPClasses::~TFicheListeGEPClasses() = default;

TXeSkinListe* TFicheListeGEPClasses::RecupereListe() { return Panneaux->Liste; }

// The panel stays hidden until its columns and rows are ready. Qt also hides a widget whose parent
// changes, so the show() after setParent is required.
void TFicheListeGEPClasses::Afficher(QWidget* parent, std::uint16_t) {
  Panneaux->PanelFenetre->hide();
  Panneaux->PanelTitre->SetCaption(
      Traduction::TraduireFormat("WinArborescenceListeGEPSCONET", SourceClasses()));
  Panneaux->Liste->SetEditable(WinAffichage::GroupeDeTravailCourant == NumeroGroupe::GEP);
  DefinirColonnes();
  Panneaux->PanelFenetre->setParent(parent ? parent : this);
  Panneaux->RemplirEtablissements();
  RemplirLignes();
  Panneaux->Liste->show();
  Panneaux->PanelFenetre->show();
  // Applied after RemplirLignes, since a selection can only be found among rows that exist.
  AppliquerSelection(WinAffichage::InfosListe(GenreListeClasses).Selection);
  ListeGEPClassesSurAfficherInfos();
}

// Can be called again at any time: the old columns are removed first. It also replaces the row
// source, so the rows must be filled afterwards, as Afficher and Actualiser do.
void TFicheListeGEPClasses::DefinirColonnes() {
  TXeSkinListe& l = *Panneaux->Liste;
  l.SupprimerColonnes();
  TPanneauxCorrespondanceGEP::PreparerListe(l);
  const bool consultation = WinFichier::EnConsultation();
  const std::string source = SourceClasses();
  l.AjouterColonne(
      "ColClasseNom", LargeursClasses[0],
      [](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        TPanneauxCorrespondanceGEP::DessinerTitre(
            li, r,
            Traduire(ligne == 0 ? "FicGepTitreListeClassesZem" : "FicGepTitreListeNomRessource"));
      },
      nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        DessinerCellule(li, ligne, AC::ColNom, r);
      },
      nullptr, {});
  l.AjouterColonne("ColClassesSeparateur", 1, nullptr, nullptr,
                   [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
                     li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
                     li.Canvas().RemplirRect(r);
                   },
                   nullptr, {});
  // In consultation the column gets an empty procedure, hence no editing; otherwise the edit opens
  // the choice of a division in place of a text entry.
  const TProcEditionColonne edition =
      consultation ? TProcEditionColonne()
                   : TProcEditionColonne([this](TZemCustomList&, int, int, bool& continuer,
                                                TypeToucheDeValidation&) {
                       const std::uint32_t c = ClasseSelectionnee();
                       // Set before the tests, so that an early return does not carry the editing
                       // on.
                       continuer = false;
                       if (c == 0 || !WinClasse::Unite().AllerA(c)) return;
                       // Read before the choice, which may itself change the division.
                       const bool sans = DivisionDeLaClasse(c) == 0;
                       Publier();
                       // Positioned again so that the choice starts from c, whatever class Publier
                       // left current.
                       WinClasse::Unite().AllerA(c);
                       const bool choisi = WinGEP::ChoisirCorrespondanceClasse(
                           WinGroupeDeTravailGEP::EtablissementCourantGEP());
                       // Goes on only when a first link was made: a class with division 0 that
                       // receives one gives true, while a class that was already linked, or a
                       // choice given up, gives false.
                       continuer = sans && choisi;
                       ListeGEPClassesSurAfficherInfos();
                     });
  // The GEP cell: black on white whatever the row.
  l.AjouterColonne(
      "ColClasseNomDivisionGEP", LargeursClasses[0],
      [source](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        TPanneauxCorrespondanceGEP::DessinerTitre(li, r,
                     ligne == 0 ? Traduire("FicGepTitreListeClasses") + " " + source
                                : Traduire("FicGepTitreListeNomRessource"));
      },
      nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        const AC::TLigneClasse* c = LigneDe(ligne - li.FixedRows() + 1);
        if (!c) return;
        TCanevas& cv = li.Canvas();
        cv.CouleurPinceau = clWhite;
        cv.CouleurPolice = clBlack;
        cv.EcrireTexteCellule(r, 3, 1, c->Cellules[AC::ColNomDivisionGEP].Texte,
                              DT_LEFT | DT_VCENTER);
      },
      edition, {});
  // A single sort key, which is why the sort code reads and writes rank 1 alone.
  l.SetNombreTris(1);
  BrancherListe(l, GenreColonnesClasses());
  // The default widths of every display size, written into the column table.
  const TLargeurs largeurs[] = {LargeursClasses, LargeursSeparateurClasses, LargeursClasses};
  // The tables follow the order in which the columns were added: name, separator, GEP division.
  RedefinirTaillesColonnes(l, GenreColonnesClasses(), largeurs);
  l.SurRequeteModification = [](TZemCustomList&, TListCoord) {
    return !WinFichier::EnConsultation();
  };
  l.SurSelection = [this](TZemCustomList&) {
    Publier();
    ListeGEPClassesSurAfficherInfos();
  };
  l.SurAfficherInfos = [this](TZemCustomList&) { ListeGEPClassesSurAfficherInfos(); };
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { ListeGEPClassesSurTrierColonnes(); };
  // The same column feeds the row source and the list's sort mark, which keeps the two in
  // agreement.
  const std::string tri = ColonneTriGardeeClasses(l);
  lignes_ = std::make_unique<AC::TSourceClasses>(WinColon::IndiceColonneClasse(tri),
                                                 AC::OptionsListeClasses);
  l.SetColonneTri(1, tri);
}

void TFicheListeGEPClasses::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  TXeSkinListe& l = *Panneaux->Liste;
  // Sizes beyond the tables use their last entry: 12 is read as 9.
  const std::size_t i = std::min<std::size_t>(taille.IndiceTaille, 9);
  l.SetLargeurColonneParNom("ColClasseNom", LargeursClasses[i]);
  l.SetLargeurColonneParNom("ColClassesSeparateur", 1);
  l.SetLargeurColonneParNom("ColClasseNomDivisionGEP", LargeursClasses[i]);
  AppliquerTaillesColonnes(l, GenreColonnesClasses(), nullptr, taille, rect);
  Panneaux->PanelFenetre->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  l.show();
  Panneaux->Disposer(MargeClasses, HauteurBoutonsClasses, {BtnCorrespondance});
}

// Does nothing while there is no row source, that is between Masquer and the next DefinirColonnes.
void TFicheListeGEPClasses::RemplirLignes() {
  if (!lignes_) return;
  etablissement_ = WinGroupeDeTravailGEP::EtablissementCourantGEP();
  {
    // The rows are built while the establishment shown is the current one.
    TGardePosition garde(WinEtablissement::Unite());
    // Establishment 0 moves nothing: the rows are then built for whichever one is current.
    if (etablissement_) WinEtablissement::Unite().AllerA(etablissement_);
    // The source is not told which establishment it works for, so its rows are dropped before the
    // refresh.
    lignes_->Invalider();
    lignes_->Actualiser();
  }
  Panneaux->Liste->InitialiserLignes(static_cast<int>(lignes_->Nombre()), 2);
}

void TFicheListeGEPClasses::Actualiser(std::uint8_t mode) {
  // Masquer released the source; the columns and the source are made anew before any row is asked
  // for.
  if (!lignes_) DefinirColonnes();
  GarderSelection(GenreListeClasses, [this] { RemplirLignes(); });
  Panneaux->Liste->Invalider();
  if (mode) Publier();
  ListeGEPClassesSurAfficherInfos();
}

// Ignored when another list is on display. The panel returns to this form, otherwise Qt would
// delete it along with the host widget.
void TFicheListeGEPClasses::Masquer() {
  if (WinAffichage::GenreListeCourante() != GenreListeClasses) return;
  lignes_.reset();
  Panneaux->PanelFenetre->hide();
  Panneaux->PanelFenetre->setParent(this);
}

// With several rows selected this still answers for the first, so callers that need exactly one
// also test the count.
std::uint32_t TFicheListeGEPClasses::ClasseSelectionnee() const {
  const TXeSkinListe& l = *Panneaux->Liste;
  if (l.NombreLignesSelectionnees() == 0) return 0;
  const AC::TLigneClasse* c = LigneDe(l.LigneSelectionnee(1));
  return c && c->GenreLigne == AC::LigneClasse ? c->Classe : 0;
}

void TFicheListeGEPClasses::Publier() { PublierClasses(false); }

void TFicheListeGEPClasses::ListeGEPClassesSurAfficherInfos() {
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  RecupereCompteurs(total, affiches, selectionnes);
  TPanneauxCorrespondanceGEP::LegendeExtraction(*Panneaux->Liste, affiches, total);
  // Exactly one class: a correspondence links one class to one division.
  const bool actif = Panneaux->Liste->NombreLignesSelectionnees() == 1 &&
                     ClasseSelectionnee() != 0 && !WinFichier::EnConsultation();
  BtnCorrespondance->setEnabled(actif);
  if (!actif) return;
  // Division 0 gives the text to link, any other the text to modify. A disabled button keeps its
  // last text.
  const bool lie = DivisionDeLaClasse(ClasseSelectionnee()) != 0;
  BtnCorrespondance->setText(VersQString(Traduire(lie ? "FicListeGEPClasseMettreAJourCorrespondance"
                                                      : "FicGEPMettreCorrespondanceAvecClasse") +
                                         " " + SourceClasses()));
}

// Tests the button's conditions again and takes the class before publishing. Mode 0 suffices for
// the refresh, the selection having just been published.
void TFicheListeGEPClasses::BtnCorrespondanceClick() {
  const std::uint32_t c = ClasseSelectionnee();
  if (c == 0 || WinFichier::EnConsultation() || Panneaux->Liste->NombreLignesSelectionnees() != 1)
    return;
  Publier();
  if (!WinClasse::Unite().AllerA(c)) return;
  if (WinGEP::ChoisirCorrespondanceClasse(etablissement_)) Actualiser(0);
}

void TFicheListeGEPClasses::ListeGEPClassesSurTrierColonnes() {
  TXeSkinListe& l = *Panneaux->Liste;
  // The separator holds no value to sort on: the list's mark goes back to the kept column and the
  // rows stay as they are.
  if (l.GetColonneTri(1) == "ColClassesSeparateur") {
    l.SetColonneTri(1, ColonneTriGardeeClasses(l));
    return;
  }
  const std::uint8_t indice = WinColon::IndiceColonneClasse(l.GetColonneTri(1));
  if (indice < 1 || indice >= AC::NombreColonnes || !lignes_) return;
  // A column chosen on the list is the first variant's.
  WinTri::Etat().VarianteClasses = 0;
  WinTri::Etat().Reglages.Classes[0] = indice;
  // The new order is given to the source before the rows are rebuilt, all inside GarderSelection
  // so that the user's selection survives the move of the rows.
  GarderSelection(GenreListeClasses, [this, indice] {
    lignes_->DefinirColonneTri(indice);
    RemplirLignes();
  });
}

namespace FicListeGEPClasse {

void Initialiser() {
  Traduction::AjouterTextes(TextesClasses);
  // The form is created by the factory when the tree asks for this list, not at start.
  WinArborescenceZEM::EnregistrerFenetreListe(
      "GEP", "CLA", "LISTE",
      {"TFicheListeGEPClasses", [] { return std::make_shared<TFicheListeGEPClasses>(); }});
}

void Finaliser() {}

}  // namespace FicListeGEPClasse
}  // namespace zem
