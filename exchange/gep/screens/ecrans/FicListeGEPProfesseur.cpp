/*
 * Shows each teacher of the base beside the GEP teacher linked to them in the current
 * establishment, and lets the user set that link from a cell or from the button. DefinirColonnes
 * builds the columns, their drawing procedures and the handlers of the list; Afficher runs it at
 * each showing, and Actualiser runs it when the rows have been dropped. The link is not kept in
 * the form: cells and button read it again through GEPDuProfesseur. The choice of a GEP teacher
 * receives just the establishment, so WinProfesseur has to stand on the right teacher before it is
 * called.
 */
#include "exchange/gep/screens/ecrans/FicListeGEPProfesseur.h"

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
#include "exchange/gep/tables/WinProfesseurGEP.h"
#include "exchange/gep/tables/WinRelationProfesseurProfesseurGEP.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/lists/WinColon.h"
#include "ui/lists/WinTri.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace DListeGEPProfesseur {

using Traduction::Traduire;
namespace AP = WinAffProfesseur;

const Traduction::TTexte TextesProfesseurs[] = {
    {"FicGepTitreListeProfesseursZem", "Professeurs de la base"},
    {"FicGepTitreListeProfesseurs", "Professeurs"},
    {"FicGepTitreListeNomRessource", "Nom"},
    {"FicGepTitreListePrenomRessource", "Prénom"},
    {"FicGEPMettreCorrespondanceAvecProf", "Mettre en correspondance avec un professeur"},
    {"FicListeGEPProfesseurMettreAJourCorrespondance",
     "Modifier la correspondance avec un professeur"},
};

// The key of this list in WinAffichage, for its stored selection and for the test in Masquer. It
// is separate from GenreColonnesProfesseurs, which keys the column table.
constexpr std::uint8_t GenreListeProfesseurs = 2;
constexpr int MargeProfesseurs = 3, HauteurBoutonsProfesseurs = 45;

using TLargeursProfesseurs = TCustomFicheListe::TLargeurs;
// One width per display size, indexed by IndiceTaille. At index 3 the name takes 220, the
// separator 1 and the two GEP columns 150 each, 521 in all; from index 6 on the widths no longer
// grow.
constexpr TLargeursProfesseurs LargeursNom{110, 145, 165, 220, 257, 294, 331, 331, 331, 331};
constexpr TLargeursProfesseurs LargeursGEP{70, 85, 115, 150, 182, 214, 256, 256, 256, 256};
constexpr TLargeursProfesseurs LargeursSeparateurProfesseurs{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

std::string SourceProfesseurs() { return GEPStruc::NomSourceGEP(); }

std::uint8_t GenreColonnesProfesseurs() {
  return WinColon::GenreDuType(WinColon::TTypeListe::Professeurs);
}

// Returns 0 for "no link", which covers teacher 0 and a relation table without a handle; both are
// tested before the table is queried. The answer depends on the current establishment, so it must
// not be kept across a change of establishment.
std::uint32_t GEPDuProfesseur(std::uint32_t professeur) {
  if (professeur == 0 || !WinRelationProfesseurProfesseurGEP::Unite().Handle()) return 0;
  return WinRelationProfesseurProfesseurGEP::ProfesseurGEPDeProfesseur(
      professeur, WinGroupeDeTravailGEP::EtablissementCourantGEP());
}

// The teachers list's sort column when this list shows it, else the name.
std::string ColonneTriGardee(const TXeSkinListe& l) {
  return TPanneauxCorrespondanceGEP::ColonneTriGardee(l, WinColon::Catalogue(WinColon::TTypeListe::Professeurs),
                                                       WinTri::Etat().Reglages.Professeurs[0], "ColProfNomEtPrenom", "ColProfSeparateur");
}

}  // namespace DListeGEPProfesseur

using namespace DListeGEPProfesseur;

// Panneaux is created in the initialiser list because the body already takes the button from it.
// BtnCorrespondance is a plain pointer to what Panneaux returned.
TFicheListeGEPProfesseurs::TFicheListeGEPProfesseurs(QWidget* parent)
    : TFicheListeDeProfesseurs(parent),
      Panneaux(std::make_unique<TPanneauxCorrespondanceGEP>(*this, "ListeGEPProfesseurs")) {
  setObjectName(QStringLiteral("FicheListeGEPProfesseurs"));
  BtnCorrespondance = Panneaux->Bouton("BtnCorrespondance");
  BtnCorrespondance->setText(
      VersQString(Traduire("FicGEPMettreCorrespondanceAvecProf") + " " + SourceProfesseurs()));
  connect(BtnCorrespondance, &QPushButton::clicked, this, [this] { BtnCorrespondanceClick(); });
  // Another establishment means other links for the same teachers, so the rows are refilled; mode
  // 1 also publishes the selection again.
  Panneaux->ApresChangementEtablissement = [this] { Actualiser(1); };
  TitreCourt = TitreLong = Traduire("FicGepTitreListeProfesseurs");
}

// Defined here rather than in the header, where TPanneauxCorrespondanceGEP is only declared:
// unique_ptr needs the complete type to delete it.
TFicheListeGEPProfesseurs::~TFicheListeGEPProfesseurs() = default;

TXeSkinListe* TFicheListeGEPProfesseurs::RecupereListe() { return Panneaux->Liste; }

// The panel stays hidden while columns, parent and rows are replaced, and is shown once they are
// ready. The options argument is ignored.
void TFicheListeGEPProfesseurs::Afficher(QWidget* parent, std::uint16_t) {
  Panneaux->PanelFenetre->hide();
  Panneaux->PanelTitre->SetCaption(
      Traduction::TraduireFormat("WinArborescenceListeGEPSCONET", SourceProfesseurs()));
  // This depends on the current work group alone; consultation is handled apart, by the empty
  // edition procedures and by SurRequeteModification.
  Panneaux->Liste->SetEditable(WinAffichage::GroupeDeTravailCourant == NumeroGroupe::GEP);
  DefinirColonnes();
  Panneaux->PanelFenetre->setParent(parent ? parent : this);
  Panneaux->RemplirEtablissements();
  RemplirLignes(*Panneaux->Liste);
  Panneaux->Liste->show();
  Panneaux->PanelFenetre->show();
  // The stored selection can be put back only now that the rows are filled; the button is then set
  // from it.
  AppliquerSelection(WinAffichage::InfosListe(GenreListeProfesseurs).Selection);
  ListeGEPProfesseursSurAfficherInfos();
}

// Starts from an empty list, so running it again does not double the columns. The names given here
// are the ones Redimensionner, the sort and the click handler look up, so a renamed column must be
// changed in all of them.
void TFicheListeGEPProfesseurs::DefinirColonnes() {
  TXeSkinListe& l = *Panneaux->Liste;
  l.SupprimerColonnes();
  TPanneauxCorrespondanceGEP::PreparerListe(l);
  // Read once, when the columns are built: it decides whether the GEP cells get an edition
  // procedure. SurRequeteModification asks again at each request.
  const bool consultation = WinFichier::EnConsultation();
  const std::string source = SourceProfesseurs();
  l.AjouterColonne(
      "ColProfNomEtPrenom", LargeursNom[0],
      [](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        TPanneauxCorrespondanceGEP::DessinerTitre(li, r,
                  Traduire(ligne == 0 ? "FicGepTitreListeProfesseursZem"
                                      : "FicGepTitreListeNomRessource"));
      },
      nullptr,
      [this](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
        DessinerCellule(li, AP::ColProfNomEtPrenom, ligne, r);
      },
      nullptr, {});
  l.AjouterColonne("ColProfSeparateur", 1, nullptr, nullptr,
                   [](TZemCustomList& li, int, int, TListZemDrawState, const QRect& r) {
                     li.Canvas().CouleurPinceau = TXeSkinListe::CouleurSecondaire(&li);
                     li.Canvas().RemplirRect(r);
                   },
                   nullptr, {});
  // The GEP cells: black on white whatever the row; the upper title spans
  // both GEP columns.
  const auto gep = [this, source](bool nom) -> TProcDessinColonne {
    return [this, nom](TZemCustomList& li, int, int ligne, TListZemDrawState, const QRect& r) {
      // Grid rows count from 0 with the title rows included, while LigneDe counts teachers from 1:
      // with two fixed rows, grid row 2 gives 1 - 1 + 1 = 1, the first teacher.
      const AP::TLigneProfesseur* p = LigneDe(ligne - li.FixedRows() + 1);
      if (!p) return;
      TCanevas& c = li.Canvas();
      c.CouleurPinceau = clWhite;
      c.CouleurPolice = clBlack;
      const std::uint32_t g = GEPDuProfesseur(p->Professeur);
      if (g == 0) {
        c.RemplirRect(r);
        return;
      }
      // A link may name a GEP teacher the view does not find; the cell is then written with an
      // empty text.
      const TProfesseurGEP* pg = WinProfesseurGEP::Unite().Vue().Si(g);
      c.EcrireTexteCellule(r, 3, 1, pg ? (nom ? pg->Nom.str() : pg->Prenom.str()) : std::string(),
                           DT_LEFT | DT_VCENTER);
    };
  };
  const auto titreGEP = [source](bool nom) -> TProcDessinColonne {
    return [source, nom](TZemCustomList& li, int colonne, int ligne, TListZemDrawState,
                         const QRect& r) {
      if (ligne == 1) {
        TPanneauxCorrespondanceGEP::DessinerTitre(
            li, r,
            Traduire(nom ? "FicGepTitreListeNomRessource" : "FicGepTitreListePrenomRessource"));
        return;
      }
      // Both upper cells draw the same title over the same joint area: with two columns of 150,
      // the name cell extends 150 to the right and the first name cell 150 to the left. The
      // columns must therefore stay neighbours, name first.
      QRect zone = r;
      if (nom)
        zone.setRight(r.right() + li.GetColWidths(colonne + 1));
      else
        zone.setLeft(r.left() - li.GetColWidths(colonne - 1));
      TPanneauxCorrespondanceGEP::DessinerTitre(li, zone, Traduire("FicGepTitreListeProfesseurs") + " " + source);
    };
  };
  const TProcEditionColonne edition =
      consultation ? TProcEditionColonne()
                   : TProcEditionColonne([this](TZemCustomList&, int, int, bool& continuer,
                                                TypeToucheDeValidation&) {
                       const std::uint32_t p = ProfesseurSelectionne();
                       // Set before the first return, so that each early exit ends the editing.
                       continuer = false;
                       if (p == 0 || !WinProfesseur::Unite().AllerA(p)) return;
                       // Read before the choice, which can change it. Editing goes on only when a
                       // teacher without a link has just received one; changing an existing link
                       // stops there.
                       const bool sans = GEPDuProfesseur(p) == 0;
                       Publier();
                       const bool choisi = WinGEP::ChoisirCorrespondanceProfesseur(
                           WinGroupeDeTravailGEP::EtablissementCourantGEP());
                       continuer = sans && choisi;
                       ListeGEPProfesseursSurAfficherInfos();
                     });
  l.AjouterColonne("ColProfNomProfesseurGEP", LargeursGEP[0], titreGEP(true), nullptr, gep(true),
                   edition, {});
  l.AjouterColonne("ColProfPrenomProfesseurGEP", LargeursGEP[0], titreGEP(false), nullptr,
                   gep(false), edition, {});
  l.SetNombreTris(1);
  BrancherListe(l, GenreColonnesProfesseurs());
  // The default widths of every display size, written into the column table.
  const TLargeursProfesseurs largeurs[] = {LargeursNom, LargeursSeparateurProfesseurs, LargeursGEP,
                                           LargeursGEP};
  // The widths are given in the order of the AjouterColonne calls above; a column added or moved
  // there must be added or moved in this array too.
  RedefinirTaillesColonnes(l, GenreColonnesProfesseurs(), largeurs);
  l.SurRequeteModification = [](TZemCustomList&, TListCoord) {
    return !WinFichier::EnConsultation();
  };
  l.SurSelection = [this](TZemCustomList&) {
    Publier();
    ListeGEPProfesseursSurAfficherInfos();
  };
  l.SurAfficherInfos = [this](TZemCustomList&) { ListeGEPProfesseursSurAfficherInfos(); };
  l.SurTrierColonnes = [this](TXeSkinListe&, int) { ListeGEPProfesseursSurTrierColonnes(); };
  // The sort column is settled first because CreerLignes needs its index; the list is told the
  // same name afterwards, so rows and title agree.
  const std::string tri = ColonneTriGardee(l);
  CreerLignes(WinColon::IndiceColonneProfesseur(tri),
              WinAffichage::ExtractionSuitSelection ? AP::OptionTous : AP::OptionExtraits);
  l.SetColonneTri(1, tri);
}

void TFicheListeGEPProfesseurs::Redimensionner(TypeTailleAffichage& taille, TRectAffichage& rect) {
  TXeSkinListe& l = *Panneaux->Liste;
  // Sizes beyond the table use its last entry: an index of 12 becomes 9, giving 331 for the name
  // and 256 for each GEP column.
  const std::size_t i = std::min<std::size_t>(taille.IndiceTaille, 9);
  l.SetLargeurColonneParNom("ColProfNomEtPrenom", LargeursNom[i]);
  l.SetLargeurColonneParNom("ColProfSeparateur", 1);
  l.SetLargeurColonneParNom("ColProfNomProfesseurGEP", LargeursGEP[i]);
  l.SetLargeurColonneParNom("ColProfPrenomProfesseurGEP", LargeursGEP[i]);
  AppliquerTaillesColonnes(l, GenreColonnesProfesseurs(), nullptr, taille, rect);
  Panneaux->PanelFenetre->setGeometry(rect.Left, rect.Top, rect.Largeur(), rect.Hauteur());
  l.show();
  Panneaux->Disposer(MargeProfesseurs, HauteurBoutonsProfesseurs, {BtnCorrespondance});
}

void TFicheListeGEPProfesseurs::Actualiser(std::uint8_t mode) {
  // The rows are missing after Masquer has dropped them, and the code below dereferences them.
  if (!lignes_) DefinirColonnes();
  GarderSelection(GenreListeProfesseurs, [this] {
    lignes_->Invalider();
    RemplirLignes(*Panneaux->Liste);
  });
  Panneaux->Liste->Invalider();
  if (mode) Publier();
  ListeGEPProfesseursSurAfficherInfos();
}

void TFicheListeGEPProfesseurs::Masquer() {
  // When a list of another kind is current, nothing is dropped or moved.
  if (WinAffichage::GenreListeCourante() != GenreListeProfesseurs) return;
  lignes_.reset();
  Panneaux->PanelFenetre->hide();
  // Taken back from the display parent, since a Qt parent deletes its children when it is
  // destroyed.
  Panneaux->PanelFenetre->setParent(this);
}

std::uint32_t TFicheListeGEPProfesseurs::ProfesseurSelectionne() const {
  const TXeSkinListe& l = *Panneaux->Liste;
  if (l.NombreLignesSelectionnees() == 0) return 0;
  const AP::TLigneProfesseur* p = LigneDe(l.LigneSelectionnee(1));
  return p ? p->Professeur : 0;
}

// Number 0 leaves WinProfesseur where it stands.
void TFicheListeGEPProfesseurs::Publier() {
  PublierSelection(GenreListeProfesseurs, false, [](std::uint32_t professeur) {
    if (professeur) WinProfesseur::Unite().AllerA(professeur);
  });
}

void TFicheListeGEPProfesseurs::ListeGEPProfesseursSurAfficherInfos() {
  std::int32_t total = 0, affiches = 0, selectionnes = 0;
  RecupereCompteurs(total, affiches, selectionnes);
  TPanneauxCorrespondanceGEP::LegendeExtraction(*Panneaux->Liste, affiches, total);
  // Exactly one teacher: a correspondence links one teacher to one GEP teacher.
  const bool un = Panneaux->Liste->NombreLignesSelectionnees() == 1;
  const bool actif = un && !WinFichier::EnConsultation();
  BtnCorrespondance->setEnabled(actif);
  // A disabled button keeps its last text; the wording follows the link only for one teacher
  // selected alone outside consultation.
  if (!actif) return;
  const bool lie = GEPDuProfesseur(ProfesseurSelectionne()) != 0;
  BtnCorrespondance->setText(
      VersQString(Traduire(lie ? "FicListeGEPProfesseurMettreAJourCorrespondance"
                               : "FicGEPMettreCorrespondanceAvecProf") +
                  " " + SourceProfesseurs()));
}

// Checks the selection and consultation again at the moment of the click, then moves WinProfesseur
// to the teacher; without that move the choice would apply to whichever teacher the table stood
// on.
void TFicheListeGEPProfesseurs::BtnCorrespondanceClick() {
  const std::uint32_t p = ProfesseurSelectionne();
  if (p == 0 || WinFichier::EnConsultation() || Panneaux->Liste->NombreLignesSelectionnees() != 1)
    return;
  Publier();
  if (!WinProfesseur::Unite().AllerA(p)) return;
  if (!WinGEP::ChoisirCorrespondanceProfesseur(WinGroupeDeTravailGEP::EtablissementCourantGEP()))
    return;
  // The rows sorted again only when they are sorted by the GEP teacher,
  // which the link changed; otherwise the cells are drawn again.
  const std::string tri = Panneaux->Liste->GetColonneTri(1);
  if (tri == "ColProfNomProfesseurGEP" || tri == "ColProfPrenomProfesseurGEP") {
    Actualiser(0);
    return;
  }
  Panneaux->Liste->Invalider();
  ListeGEPProfesseursSurAfficherInfos();
}

void TFicheListeGEPProfesseurs::ListeGEPProfesseursSurTrierColonnes() {
  TXeSkinListe& l = *Panneaux->Liste;
  // The separator holds no value to sort by, so the kept column is put back and TrierSelonCurseur
  // is not reached.
  if (l.GetColonneTri(1) == "ColProfSeparateur") {
    l.SetColonneTri(1, ColonneTriGardee(l));
    return;
  }
  TrierSelonCurseur(l);
}

namespace FicListeGEPProfesseur {

// Registers a factory, so a form is built when the list window is asked for and not at start-up.
void Initialiser() {
  Traduction::AjouterTextes(TextesProfesseurs);
  WinArborescenceZEM::EnregistrerFenetreListe(
      "GEP", "PROF", "LISTE",
      {"TFicheListeGEPProfesseurs", [] { return std::make_shared<TFicheListeGEPProfesseurs>(); }});
}

void Finaliser() {}

}  // namespace FicListeGEPProfesseur
}  // namespace zem
