/*
 * Supplies the groups' side of a column-list print whose general course belongs to the base class.
 * The constructor hands over a description of the print, and the small overrides pass questions
 * about columns, sorting and counts on to WinImpRessourceGroupeListe. ConstruireLignes fills a
 * shared line store and installs the callback that makes a line current; DessinerCellule then
 * draws from that current line, and draws nothing as long as there is none.
 */
#include "print/lists/FicImpRessourceGroupeListe.h"

#include <QRectF>

#include "framework/Traduction.h"
#include "print/framework/VclQrReport.h"
#include "print/lists/FicImpRessourceClasseListe.h"
#include "ui/lists/WinColon.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

namespace RGL = WinImpRessourceGroupeListe;
namespace LG = ListeGroupes;

const Traduction::TTexte TextesImpGroupes[] = {
    {"FicImpRessourceGroupeListeTitreFenetre", "Impression de la liste des groupes"},
    {"FicImpRessourceGroupeListeListeDesGroupes", "Liste des groupes"},
    {"FicImpRessourceGroupeListePeriodeDansLeTitre",
     "Ajouter le nom de la période sélectionnée au titre de page"},
};

TMembreListeColonne MembreGroupes() {
  TMembreListeColonne m;
  m.Nom = "FicheImpRessourceGroupeListe";
  m.CleTitreFenetre = "FicImpRessourceGroupeListeTitreFenetre";
  m.CleTitre = "FicImpRessourceGroupeListeListeDesGroupes";
  m.CleOptionPeriode = "FicImpRessourceGroupeListePeriodeDansLeTitre";
  // Only the default group: no group was ever entered.
  m.CleAucuneDonnee = "WinImpressionAucuneDonneeNaEteSaisie";
  m.Numero = RGL::NumeroImpression;
  m.Groupe = RGL::GroupeDonnees;
  m.Genre = RGL::GenreImpression;
  return m;
}


}  // namespace

TFicheImpRessourceGroupeListe::TFicheImpRessourceGroupeListe(QWidget* parent)
    : TFicheImpListeColonne(MembreGroupes(), parent) {
  WinColon::AdapterColonnesGroupes();
  // Called from this constructor's body, where virtual calls already reach the overrides below;
  // from the base constructor they would not.
  Installer();
}

std::uint8_t TFicheImpRessourceGroupeListe::IndiceDessine(std::string_view nom) const {
  return RGL::IndiceDessine(nom);
}
// The contract may be placed among the printed columns; it takes no room on paper.
bool TFicheImpRessourceGroupeListe::EstColonne(std::string_view nom) const {
  // Index 0 means that the name is not a column of the groups list.
  return WinColon::IndiceColonneGroupe(nom) != 0;
}
bool TFicheImpRessourceGroupeListe::EstObligatoire(std::string_view nom) const {
  return RGL::EstObligatoire(nom);
}
std::uint8_t TFicheImpRessourceGroupeListe::ColonneTri() const { return RGL::ColonneTri(); }
void TFicheImpRessourceGroupeListe::DefinirColonneTri(std::uint8_t indice) {
  RGL::DefinirColonneTri(indice);
}
std::uint32_t TFicheImpRessourceGroupeListe::Compter(std::uint8_t choix) const {
  return RGL::NombreGroupes(choix);
}

int TFicheImpRessourceGroupeListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  // Kept with the lines built at the same moment, so the drawing of parts follows the setting
  // under which the print was prepared.
  composantes_ = RGL::ComposantesAffichees();
  impression_ = std::make_shared<TImpressionLignes<RGL::TLigneImpGroupe>>();
  RGL::ConstruireLignes(choix, impression_->Lignes);
  // The callback captures this local copy of the shared pointer, not the form, so its lines stay
  // valid even if impression_ is later replaced.
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

void TFicheImpRessourceGroupeListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                    const QRectF& r) {
  const RGL::TLigneImpGroupe* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  if (indice != LG::ColNom) {
    // Head counts and occupancy align right, the other columns left. Only the name column goes on
    // to the marks, indents and colours below.
    const bool droite = indice == LG::ColEffSaisi || indice == LG::ColEffCalcule || indice == LG::ColOcc;
    b.DessinerCellule(r, Qt::white, Qt::black, false, false,
                      (droite ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, l->Texte(indice));
    return;
  }
  // The indent is sized on the line of this very print: the preview's
  // canvas and the printer's differ.
  const int u = static_cast<int>(r.height());
  QRectF texte = r;
  // The square is drawn first and the rectangle it returns receives the name. The borders come
  // last, around the full cell, so that the square lies inside the frame.
  if (composantes_ && l->Genre == RGL::GenrePartie) {
    b.RemplirFond(r, Qt::white);
    texte = FicImpRessourceClasseListe::DessinerMarquePartie(b, r, l->CouleurMarque);
    b.DessinerCellule(texte, Qt::white, Qt::black, false, true, Qt::AlignLeft | Qt::AlignVCenter,
                      l->Nom, 0);
    b.TracerBordures(r, Cotes::Tous);
    return;
  }
  // Red is kept for a group without component; bold also covers any line that has components of
  // its own.
  const bool rouge = l->Genre == RGL::GenreGroupe && l->SansComposante;
  const bool gras = rouge || l->NombreComposantes > 0;
  // The division is on integers: a height of 18.6 gives u = 18, then 18 / 4 = 4 and an indent of
  // 28.
  if (l->Genre == RGL::GenreClasse) texte.setLeft(r.left() + 7 * (u / 4));
  b.RemplirFond(r, Qt::white);
  b.DessinerCellule(texte, Qt::white, rouge ? QColor(Qt::red) : QColor(Qt::black), gras, false,
                    Qt::AlignLeft | Qt::AlignVCenter, l->Nom, 0);
  b.TracerBordures(r, Cotes::Tous);
}

namespace FicImpRessourceGroupeListe {

void Initialiser() {
  Traduction::AjouterTextes(TextesImpGroupes);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceGroupeListe>("TFicheImpRessourceGroupeListe",
                                     [](TFicheImpRessourceGroupeListe& f) { f.ExecuterEtLancer(); }),
      "ZEM", "GROUPE", "LISTE");
}

}  // namespace FicImpRessourceGroupeListe
}  // namespace zem
