/*
 * Prints the rooms list, with room groups and their members, on the common column-list form. The
 * constructor hands over a record of titles, number and group, then calls Installer; the column
 * questions are passed on to WinImpRessourceSalleListe. ConstruireLignes fills the rows and hooks
 * OnLire, and DessinerCellule draws whichever row OnLire last made current.
 */
#include "print/lists/FicImpRessourceSalleListe.h"

#include <QRectF>

#include "framework/Traduction.h"
#include "print/plannings/WinImpression.h"
#include "print/framework/VclQrReport.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace RSL = WinImpRessourceSalleListe;

const Traduction::TTexte TextesImpSalles[] = {
    {"FicImpRessourceSalleListeTitreFenetre", "Impression de la liste des salles"},
    {"FicImpRessourceSalleListeListe", "Liste des salles"},
    {"FicImpRessourceSalleListePeriodeDansLeTitre",
     "Ajouter le nom de la période sélectionnée au titre de page"},
};

TMembreListeColonne MembreSalles() {
  TMembreListeColonne m;
  m.Nom = "FicheImpRessourceSalleListe";
  m.CleTitreFenetre = "FicImpRessourceSalleListeTitreFenetre";
  m.CleTitre = "FicImpRessourceSalleListeListe";
  m.CleOptionPeriode = "FicImpRessourceSalleListePeriodeDansLeTitre";
  m.Numero = RSL::NumeroImpression;
  m.Groupe = RSL::GroupeDonnees;
  m.Genre = RSL::GenreImpression;
  return m;
}

}  // namespace

TFicheImpRessourceSalleListe::TFicheImpRessourceSalleListe(QWidget* parent)
    : TFicheImpListeColonne(MembreSalles(), parent) {
  // Called here and not before, since the overrides of this class are reached by virtual calls
  // only once its constructor body runs.
  Installer();
}

std::uint8_t TFicheImpRessourceSalleListe::IndiceDessine(std::string_view nom) const {
  return RSL::IndiceDessine(nom);
}
bool TFicheImpRessourceSalleListe::EstObligatoire(std::string_view nom) const {
  return RSL::EstObligatoire(nom);
}
std::uint8_t TFicheImpRessourceSalleListe::ColonneTri() const { return RSL::ColonneTri(); }
void TFicheImpRessourceSalleListe::DefinirColonneTri(std::uint8_t indice) {
  RSL::DefinirColonneTri(indice);
}
std::uint32_t TFicheImpRessourceSalleListe::Compter(std::uint8_t choix) const {
  return RSL::NombreSalles(choix);
}

// A new row holder is made at each build. The callback shares its ownership, so rows in use by a
// report survive the replacement of impression_.
int TFicheImpRessourceSalleListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  impression_ = std::make_shared<TImpressionLignes<RSL::TLigneImpSalle>>();
  RSL::ConstruireLignes(choix, impression_->Lignes);
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

void TFicheImpRessourceSalleListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                   const QRectF& r) {
  const RSL::TLigneImpSalle* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  // The frame and background take the full cell and only the text rectangle moves, so the column
  // edges stay straight. The step is a whole number: for a width of 205, 205 / 20 gives 10, and
  // level 2 indents by 20. A cell narrower than 20 gives no indent.
  if (indice == WinAffSalle::ColonneNom) {
    // A room under its group in italic, indented by its level.
    QRectF texte = r;
    if (l->Membre) texte.setLeft(r.left() + static_cast<double>(static_cast<int>(r.width()) / 20 * l->Niveau));
    b.RemplirFond(r, Qt::white);
    b.TracerBordures(r, Cotes::Tous);
    b.DessinerCellule(texte, Qt::white, Qt::black, l->Groupe, l->Membre,
                      Qt::AlignLeft | Qt::AlignVCenter, l->Nom, 0);
    return;
  }
  // The name column has already returned, so the site is the one text column left; the others are
  // aligned right.
  const bool droite = indice != WinAffSalle::ColonneSite;
  b.DessinerCellule(r, Qt::white, Qt::black, false, false,
                    (droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, l->Texte(indice));
}

namespace FicImpRessourceSalleListe {

void Initialiser() {
  Traduction::AjouterTextes(TextesImpSalles);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceSalleListe>("TFicheImpRessourceSalleListe", [](TFicheImpRessourceSalleListe& f) { f.ExecuterEtLancer(); }), "ZEM",
      "SALLE", "LISTE");
}

}  // namespace FicImpRessourceSalleListe
}  // namespace zem
