/*
 * Prints the teachers list for the data work group and for the forecast one, with one set of rows
 * and one cell drawing for both. A member record holding title keys, print number, group and
 * options goes to the common column-list form, and Installer is called last, from the constructor
 * body of the concrete class. At print time ConstruireLignes builds the rows and hooks OnLire,
 * which moves the current row; DessinerCellule then draws from that row. The forecast form changes
 * the record and narrows the set of drawn columns.
 */
#include "print/lists/FicImpRessourceProfesseurListe.h"

#include <QImage>
#include <QRectF>

#include "framework/Traduction.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/resources/WinProfesseur.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/lists/WinColon.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace RPL = WinImpRessourceProfesseurListe;
namespace AP = WinAffProfesseur;

const Traduction::TTexte TextesImpProfesseurs[] = {
    {"FicImpRessourceProfesseurListeListeTitreFenetre", "Impression de la liste des professeurs"},
    {"FicImpRessourceProfesseurListeListe", "Liste des professeurs"},
    {"FicImpRessourceProfesseurListePeriodeDansLeTitre",
     "Ajouter le nom de la période sélectionnée au titre de page"},
    {"FicImpStructureProfesseurListeTitreFenetre",
     "Impression de la liste des professeurs de la prévision"},
    {"FicImpStructureProfesseurListeListe", "Liste des professeurs"},
};

// This record leaves CleOptionPeriode unset, which goes with AvecOptionPeriode being false. It
// shares Genre with the data print, so Groupe is what keeps the columns of the two apart.
TMembreListeColonne MembrePrevision() {
  TMembreListeColonne m;
  m.Nom = "FicheImpStructureProfesseurListe";
  m.CleTitreFenetre = "FicImpStructureProfesseurListeTitreFenetre";
  m.CleTitre = "FicImpStructureProfesseurListeListe";
  m.Numero = RPL::NumeroImpressionPrevision;
  m.Groupe = RPL::GroupePrevision;
  m.Genre = RPL::GenreImpression;
  m.Largeur = 596;
  m.IndisponiblesParNom = true;
  m.AvecOptionPeriode = false;
  return m;
}

TMembreListeColonne MembreProfesseurs() {
  TMembreListeColonne m;
  m.Nom = "FicheImpRessourceProfesseurListe";
  m.CleTitreFenetre = "FicImpRessourceProfesseurListeListeTitreFenetre";
  m.CleTitre = "FicImpRessourceProfesseurListeListe";
  m.CleOptionPeriode = "FicImpRessourceProfesseurListePeriodeDansLeTitre";
  m.Numero = RPL::NumeroImpression;
  m.Groupe = RPL::GroupeDonnees;
  m.Genre = RPL::GenreImpression;
  m.IndisponiblesParNom = true;
  m.Portrait = false;
  return m;
}

// Code 1 centres, 2 aligns right, and any other code falls back to the left, so a column without a
// special code still gets a valid alignment.
Qt::Alignment AlignementDe(std::uint8_t indice) {
  switch (RPL::Alignement(indice)) {
    case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

TFicheImpRessourceProfesseurListe::TFicheImpRessourceProfesseurListe(QWidget* parent)
    : TFicheImpListeColonne(MembreProfesseurs(), parent) {
  // The overtime ceiling is offered where the services' distribution is
  // shown (it is never placed on paper).
  if (TColonneListe* c = WinColon::ChercherColonne(RPL::GroupeDonnees, RPL::GenreImpression, "ColProfHSMax")) {
    // The option is set or cleared at each construction, so the column follows the current user
    // setting. The other option bits are kept; the cast brings the inverted mask, promoted to int
    // by ~, back to eight bits.
    if (WinParametreUtilisateur::Parametres().AfficherRepartition)
      c->Options |= WinImpListeColonneImpression::BitOffert;
    else
      c->Options &= static_cast<std::uint8_t>(~WinImpListeColonneImpression::BitOffert);
  }
  Installer();
}

// Installer is left to the derived constructor: while this one runs, virtual calls still reach
// this class's IndiceDessine and not the override.
TFicheImpRessourceProfesseurListe::TFicheImpRessourceProfesseurListe(
    const TMembreListeColonne& membre, QWidget* parent)
    : TFicheImpListeColonne(membre, parent) {}

std::uint8_t TFicheImpRessourceProfesseurListe::IndiceDessine(std::string_view nom) const {
  return RPL::IndiceDessine(nom);
}
bool TFicheImpRessourceProfesseurListe::EstColonne(std::string_view nom) const {
  return WinColon::IndiceColonneProfesseur(nom) != 0;
}
bool TFicheImpRessourceProfesseurListe::EstObligatoire(std::string_view nom) const {
  return RPL::EstObligatoire(nom);
}
std::uint8_t TFicheImpRessourceProfesseurListe::ColonneTri() const { return RPL::ColonneTri(); }
void TFicheImpRessourceProfesseurListe::DefinirColonneTri(std::uint8_t indice) {
  RPL::DefinirColonneTri(indice);
}
std::uint32_t TFicheImpRessourceProfesseurListe::Compter(std::uint8_t choix) const {
  return RPL::NombreProfesseurs(choix);
}

// Returns the number of rows built. The colour mode and the report are kept because
// DessinerCellule receives neither; report_ is not owned and is replaced at the next build.
int TFicheImpRessourceProfesseurListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  noirEtBlanc_ = !report.Couleur;
  report_ = &report;
  impression_ = std::make_shared<TImpressionLignes<RPL::TLigneImpProfesseur>>();
  RPL::ConstruireLignes(choix, impression_->Lignes);
  // The local copy lets the callback hold its own reference to the rows, which therefore outlive a
  // later replacement of impression_ and do not depend on the form.
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

std::string TFicheImpRessourceProfesseurListe::TitreEntete(const TColonneListe& c,
                                                           std::uint8_t indice) const {
  if (indice == AP::ColProfFamille) return RPL::TitreFamille();
  if (indice == AP::ColProfCns) return RPL::TitreConseils(c.TitreCourt.str());
  return std::string();
}

void TFicheImpRessourceProfesseurListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                        const QRectF& r) {
  // Nothing is drawn before a first build or while no row is current.
  const RPL::TLigneImpProfesseur* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  switch (indice) {
    case AP::ColProfTravDemi: {
      // An "X" in black and white, the green tick in colour, in a square as
      // high as the line.
      static const QImage coche =
          Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte");
      // Past this test the row is a half-day one, the print is in colour and the tick was loaded.
      // A missing picture thus falls back to the "X", and other teachers get an empty framed cell.
      if (noirEtBlanc_ || coche.isNull() || !report_ || !l->TravailEnDemiJournee) {
        b.DessinerCellule(r, Qt::white, Qt::black, false, false, Qt::AlignCenter,
                          l->TravailEnDemiJournee ? "X" : "");
        return;
      }
      b.RemplirFond(r, Qt::white);
      // The square is centred: in a cell that starts at 100, is 60 wide and 20 high, the centre is
      // 130 and the tick runs from 120 to 140.
      const double h = r.height();
      report_->DessinerImage(b, QRectF(r.center().x() - h / 2, r.top(), h, h), Qt::white, coche);
      b.TracerBordures(r, Cotes::Tous);
      return;
    }
    // Background and frame cover the whole cell first, so a teacher without councils still gets a
    // framed blank. The two texts then meet in the middle: in a cell from 100 to 160, the councils
    // end at 130 and the mandatory ones start there.
    case AP::ColProfCns: {
      b.RemplirFond(r, Qt::white);
      b.TracerBordures(r, Cotes::Tous);
      if (l->Conseils == 0) return;
      const double milieu = (r.left() + r.right()) / 2;
      b.DessinerCellule(QRectF(r.left(), r.top(), milieu - r.left(), r.height()), Qt::white,
                        Qt::black, false, false, Qt::AlignRight | Qt::AlignVCenter,
                        l->Texte(AP::ColProfCns), 0);
      b.DessinerCellule(QRectF(milieu, r.top(), r.right() - milieu, r.height()), Qt::white,
                        noirEtBlanc_ ? QColor(Qt::black) : QColor(Qt::blue), true, true,
                        Qt::AlignLeft | Qt::AlignVCenter, l->ConseilsObligatoires, 0);
      return;
    }
    default:
      b.DessinerCellule(r, Qt::white, Qt::black, false, false, AlignementDe(indice),
                        l->Texte(indice));
  }
}

namespace FicImpRessourceProfesseurListe {

// The texts added here include those of the forecast print, whose own Initialiser adds none.
void Initialiser() {
  Traduction::AjouterTextes(TextesImpProfesseurs);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceProfesseurListe>("TFicheImpRessourceProfesseurListe", [](TFicheImpRessourceProfesseurListe& f) { f.ExecuterEtLancer(); }), "ZEM",
      "PROF", "LISTE");
}

}  // namespace FicImpRessourceProfesseurListe
}  // namespace zem

namespace zem {

TFicheImpStructureProfesseurListe::TFicheImpStructureProfesseurListe(QWidget* parent)
    : TFicheImpRessourceProfesseurListe(MembrePrevision(), parent) {
  Installer();
}

// Index 0 means that the column is not drawn. A name unknown to the shared lookup gives 0, and the
// forecast filter can only turn further columns into 0; it never adds one.
std::uint8_t TFicheImpStructureProfesseurListe::IndiceDessine(std::string_view nom) const {
  const std::uint8_t i = RPL::IndiceDessine(nom);
  return RPL::EstDessineePrevision(i) ? i : 0;
}

namespace FicImpStructureProfesseurListe {

void Initialiser() {
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpStructureProfesseurListe>("TFicheImpStructureProfesseurListe", [](TFicheImpStructureProfesseurListe& f) { f.ExecuterEtLancer(); }), "PREV",
      "PROF", "LISTE");
}

}  // namespace FicImpStructureProfesseurListe
}  // namespace zem
