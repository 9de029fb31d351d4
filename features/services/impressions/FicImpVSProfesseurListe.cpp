/*
 * Prints the teachers' service sheets as a list whose columns are laid out by the base form. The
 * overrides translate column names into the indices of WinColon, supply the lines and draw the
 * cells. ConstruireLignes fills impression_ and hooks the reading of lines, after which
 * DessinerCellule draws from the current line. ColonnesDeLaPage must have filled colonnes_ before
 * the titles are drawn, since DessinerEntete looks there for the columns that share a title.
 */
#include "features/services/impressions/FicImpVSProfesseurListe.h"

#include <QRectF>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/lists/WinColon.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace VSL = WinImpVSProfesseurListe;

const Traduction::TTexte TextesImpVSProfesseurListe[] = {
    {"FicImpVSProfesseurListeTitreFenetre", "Impression de la liste des fiches de service"},
    {"FicImpVSProfesseurListeTitre", "Liste des fiches de service des professeurs"},
    {"FicImpVSProfesseurListeGrade", "Grade"},
    {"FicImpVSProfesseurListeAffectation", "Affectation"},
};

const QColor ArgentVS(0xC0, 0xC0, 0xC0);

TMembreListeColonne MembreVS() {
  TMembreListeColonne m;
  m.Nom = "FicheImpVSProfesseurListe";
  m.CleTitreFenetre = "FicImpVSProfesseurListeTitreFenetre";
  m.CleTitre = "FicImpVSProfesseurListeTitre";
  m.Numero = VSL::NumeroImpression;
  m.Groupe = VSL::GroupeServices;
  m.Genre = VSL::GenreImpression;
  m.AvecOptionPeriode = false;
  return m;
}

// Copies the selection of list 2, whose values are numbered from 1. Compter and ConstruireLignes
// both pass this function on, so the count and the printed lines start from the same selection.
std::vector<std::uint32_t> SelectionnesVS() {
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

}  // namespace

TFicheImpVSProfesseurListe::TFicheImpVSProfesseurListe(QWidget* parent)
    : TFicheImpListeColonne(MembreVS(), parent) {
  // Called from this constructor, once the base part is complete, so that virtual calls reach the
  // overrides below. Made from the base constructor, they would not.
  Installer();
}

// Returns 0 both for an unknown name and for a known column that cannot be printed; EstColonne
// tells the two apart.
std::uint8_t TFicheImpVSProfesseurListe::IndiceDessine(std::string_view nom) const {
  const std::uint8_t i = WinColon::IndiceColonneProfesseur(nom);
  return VSL::EstImprimable(i) ? i : 0;
}
bool TFicheImpVSProfesseurListe::EstColonne(std::string_view nom) const {
  return WinColon::IndiceColonneProfesseur(nom) != 0;
}
bool TFicheImpVSProfesseurListe::EstObligatoire(std::string_view nom) const {
  return VSL::EstObligatoire(WinColon::IndiceColonneProfesseur(nom));
}
std::uint8_t TFicheImpVSProfesseurListe::ColonneTri() const { return VSL::ColonneTri; }
// The sort column is kept in the namespace of the lines rather than in the form, so it outlives
// the form and is shared by all its instances.
void TFicheImpVSProfesseurListe::DefinirColonneTri(std::uint8_t indice) {
  VSL::ColonneTri = indice;
}
std::uint32_t TFicheImpVSProfesseurListe::Compter(std::uint8_t choix) const {
  return static_cast<std::uint32_t>(VSL::Professeurs(choix, &SelectionnesVS).size());
}

int TFicheImpVSProfesseurListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  impression_ = std::make_shared<TImpressionLignes<VSL::TLigneVSProfesseur>>();
  VSL::ConstruireLignes(VSL::Professeurs(choix, &SelectionnesVS), impression_->Lignes);
  // The callback holds the lines through its own pointer and not through the form. A later build
  // replaces impression_ without taking the lines away from a report that still reads the earlier
  // ones.
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

// Keeps the order of the page's columns, because DessinerEntete uses the column number minus one
// as an index into this list.
void TFicheImpVSProfesseurListe::ColonnesDeLaPage(
    const std::vector<WinImpListeColonneImpression::TColonneBande>& c) {
  colonnes_.clear();
  for (const auto& b : c)
    colonnes_.push_back({b.Numero, WinColon::IndiceColonneProfesseur(b.Nom), b.Largeur});
}

// Called for both title rows. A grouped column has the shared title on the first row and its own
// title on the second; a column with no group is drawn from the first row alone.
void TFicheImpVSProfesseurListe::DessinerEntete(TQRVCLBande& b, const TColonneListe& c,
                                                std::uint8_t indice, int colonne, const QRectF& r) {
  const VSL::TGroupe groupe = VSL::GroupeDe(indice);
  const auto i = static_cast<std::size_t>(colonne - 1);
  if (b.Position() == 1) {
    // A column of no group takes both title rows.
    if (groupe == VSL::TGroupe::Aucun) {
      DessinerTitre(b, c, indice, b.RectLignes(r, 0, 1));
      return;
    }
    if (i >= colonnes_.size()) return;
    // Gives the index, from 0, of the last column under the shared title, or a negative value when
    // this column draws none. For a group in columns 3 and 4, i is 2 and fin is 3, so the cell
    // runs from column 3 to fin + 1 = 4.
    const int fin = VSL::FinTitreCommun(colonnes_, i);
    if (fin < 0) return;
    b.DessinerCellule(b.RectColonnes(r, colonne, fin + 1), ArgentVS, Qt::black, true, false,
                      Qt::AlignCenter,
                      Traduire(groupe == VSL::TGroupe::Grade ? "FicImpVSProfesseurListeGrade"
                                                           : "FicImpVSProfesseurListeAffectation"));
  } else if (groupe != VSL::TGroupe::Aucun) {
    DessinerTitre(b, c, indice, r);
  }
}

void TFicheImpVSProfesseurListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                 const QRectF& r) {
  // There is no line before ConstruireLignes has run, and the current one can be null; in both
  // cases the cell stays undrawn.
  const VSL::TLigneVSProfesseur* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  b.DessinerCellule(r, Qt::white, Qt::black, false, false, Qt::AlignLeft | Qt::AlignVCenter,
                    l->Texte(indice));
}

namespace FicImpVSProfesseurListe {

void Initialiser() {
  Traduction::AjouterTextes(TextesImpVSProfesseurListe);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpVSProfesseurListe>("TFicheImpVSProfesseurListe", [](TFicheImpVSProfesseurListe& f) { f.ExecuterEtLancer(); }), "SERV",
      "PROF", "LISTE");
}

}  // namespace FicImpVSProfesseurListe
}  // namespace zem
