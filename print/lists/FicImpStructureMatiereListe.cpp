/*
 * Prints the subjects list for the forecast and the data work groups with a single form class
 * registered under both. The group current at construction is stored in the member record and
 * later selects the rows too. ConstruireLignes fills the rows and hooks OnLire, which sets the
 * current one, and DessinerCellule paints it, the colour column as a plain filled cell.
 */
#include "print/lists/FicImpStructureMatiereListe.h"

#include <QColor>
#include <QRectF>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/lists/WinAffFamille.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace SML = WinImpStructureMatiereListe;

const Traduction::TTexte TextesImpMatieres[] = {
    {"FicImpStructureMatiereListeTitreFenetre", "Impression de la liste des matières"},
    {"FicImpStructureMatiereListeListe", "Liste des matières"},
};

// The group is read once, when the form is built; a later change of work group does not affect an
// open form. Any group other than the forecast one counts as data.
TMembreListeColonne MembreMatieres() {
  TMembreListeColonne m;
  m.Nom = "FicheImpStructureMatiereListe";
  m.CleTitreFenetre = "FicImpStructureMatiereListeTitreFenetre";
  m.CleTitre = "FicImpStructureMatiereListeListe";
  m.Numero = SML::NumeroImpression;
  // Each work group keeps its own columns.
  m.Groupe = WinAffichage::GroupeDeTravailCourant == SML::GroupePrevision ? SML::GroupePrevision
                                                                          : SML::GroupeDonnees;
  m.Genre = SML::GenreImpression;
  m.Largeur = 596;
  // No period option in this print.
  m.AvecOptionPeriode = false;
  return m;
}

// A colour of the tables (0x00BBGGRR).
QColor CouleurTable(std::int32_t c) {
  // Made unsigned so that the shifts do not carry a sign. For example 0x00FF8010 gives red 16,
  // green 128 and blue 255; the top byte is ignored.
  const auto v = static_cast<std::uint32_t>(c);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                static_cast<int>((v >> 16) & 0xFF));
}

}  // namespace

TFicheImpStructureMatiereListe::TFicheImpStructureMatiereListe(QWidget* parent)
    : TFicheImpListeColonne(MembreMatieres(), parent) {
  Installer();
}

std::uint8_t TFicheImpStructureMatiereListe::IndiceDessine(std::string_view nom) const {
  return SML::IndiceDessine(nom);
}
bool TFicheImpStructureMatiereListe::EstObligatoire(std::string_view nom) const {
  return SML::EstObligatoire(nom);
}
// A column with index 0 is never placed. The colour column also needs a colour print, as its cell
// holds a fill and no text.
bool TFicheImpStructureMatiereListe::PlaceeSurPapier(std::string_view nom, bool couleur) const {
  const std::uint8_t i = SML::IndiceDessine(nom);
  return i != 0 && (couleur || i != SML::ColCouleur);
}
std::uint8_t TFicheImpStructureMatiereListe::ColonneTri() const { return SML::ColonneTri(); }
void TFicheImpStructureMatiereListe::DefinirColonneTri(std::uint8_t indice) {
  SML::DefinirColonneTri(indice);
}
std::uint32_t TFicheImpStructureMatiereListe::Compter(std::uint8_t choix) const {
  return SML::NombreMatieres(choix);
}

int TFicheImpStructureMatiereListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  impression_ = std::make_shared<TImpressionLignes<SML::TLigneImpMatiere>>();
  // The group comes from the member record and not from the current work group, so the rows match
  // the columns chosen at construction.
  SML::ConstruireLignes(choix, Membre().Groupe, impression_->Lignes);
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

// The family heading is looked up at each call; an empty string is returned for the other columns.
std::string TFicheImpStructureMatiereListe::TitreEntete(const TColonneListe&,
                                                        std::uint8_t indice) const {
  return indice == SML::ColFamille ? WinAffFamille::NomFamilleAffichee() : std::string();
}

void TFicheImpStructureMatiereListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                     const QRectF& r) {
  const SML::TLigneImpMatiere* l = impression_ ? impression_->Courante : nullptr;
  // Without a current row the cell is left untouched, frame included.
  if (!l) return;
  if (indice == SML::ColCouleur) {
    b.RemplirFond(r, CouleurTable(l->Couleur));
    b.TracerBordures(r, Cotes::Tous);
    return;
  }
  const Qt::Alignment a =
      (indice == SML::ColEffectifParGroupe ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  b.DessinerCellule(r, Qt::white, Qt::black, false, false, a, l->Texte(indice));
}

namespace FicImpStructureMatiereListe {

void Initialiser() {
  Traduction::AjouterTextes(TextesImpMatieres);
  // One descriptor serves both registrations; the constructor, not the registration key, decides
  // which group's columns are used.
  const TClasseFiche f = WinImpression::ClasseFiche<TFicheImpStructureMatiereListe>(
      "TFicheImpStructureMatiereListe",
      [](TFicheImpStructureMatiereListe& fiche) { fiche.ExecuterEtLancer(); });
  WinImpression::EnregistrerFormulaire(f, "PREV", "MAT", "LISTE");
  WinImpression::EnregistrerFormulaire(f, "ZEM", "MAT", "LISTE");
}

}  // namespace FicImpStructureMatiereListe
}  // namespace zem
