/*
 * Prints the classes list as a column-list form whose answers on names, sorting and counts come
 * from the WinImpRessourceClasseListe unit. ConstruireLignes fills a line store for the print and
 * hangs its reading on the report; DessinerCellule then draws the store's current line one column
 * at a time. The colour mode and the expanded state are noted when the lines are built, so the
 * cells of a print agree with its lines. Initialiser registers the texts and the form.
 */
#include "print/lists/FicImpRessourceClasseListe.h"

#include <QImage>
#include <QRectF>

#include "framework/Traduction.h"
#include "print/framework/VclQrReport.h"
#include "ui/controls/graphpan.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/lists/WinColon.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

namespace RCL = WinImpRessourceClasseListe;
namespace AC = WinAffClasse;

const Traduction::TTexte TextesImpClasses[] = {
    {"FicImpRessourceClasseListeTitreFenetre", "Impression de la liste des classes"},
    {"FicImpRessourceClasseListeListeDesClasses", "Liste des classes"},
    {"FicImpRessourceClasseListePeriodeDansLeTitre",
     "Ajouter le nom de la période sélectionnée au titre de page"},
    {"FicImpRessourceClasseListeEffectifSaisie", "Saisi"},
    {"FicImpRessourceClasseListeEffectifEleve", "Élèves"},
};

// The description handed to the base constructor; its three keys are entries of TextesImpClasses,
// so the texts have to be registered before the form is built.
TMembreListeColonne MembreClasses() {
  TMembreListeColonne m;
  m.Nom = "FicheImpRessourceClasseListe";
  m.CleTitreFenetre = "FicImpRessourceClasseListeTitreFenetre";
  m.CleTitre = "FicImpRessourceClasseListeListeDesClasses";
  m.CleOptionPeriode = "FicImpRessourceClasseListePeriodeDansLeTitre";
  m.Numero = RCL::NumeroImpression;
  m.Groupe = RCL::GroupeDonnees;
  m.Genre = RCL::GenreImpression;
  m.IndisponiblesParNom = true;
  return m;
}

Qt::Alignment AlignementClasse(std::uint8_t indice) {
  switch (RCL::Alignement(indice)) {
    case 1: return Qt::AlignHCenter | Qt::AlignVCenter;
    case 2: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}


}  // namespace

TFicheImpRessourceClasseListe::TFicheImpRessourceClasseListe(QWidget* parent)
    : TFicheImpListeColonne(MembreClasses(), parent) {
  // The columns offered follow the base (students managed, establishments)
  // and the classes list's statistics mode.
  WinColon::AdapterColonnesClasses();
  // Runs in this body, once the base is constructed, so that a virtual call made from it reaches
  // the overrides below.
  Installer();
}

std::uint8_t TFicheImpRessourceClasseListe::IndiceDessine(std::string_view nom) const {
  return RCL::IndiceDessine(nom);
}
bool TFicheImpRessourceClasseListe::EstObligatoire(std::string_view nom) const {
  return RCL::EstObligatoire(nom);
}
std::uint8_t TFicheImpRessourceClasseListe::ColonneTri() const { return RCL::ColonneTri(); }
void TFicheImpRessourceClasseListe::DefinirColonneTri(std::uint8_t indice) {
  RCL::DefinirColonneTri(indice);
}
std::uint32_t TFicheImpRessourceClasseListe::Compter(std::uint8_t choix) const {
  return RCL::NombreClasses(choix);
}

// Returns the number of lines built. The report is borrowed, not owned: report_ serves the drawing
// of the cross and has to stay valid as long as cells are drawn.
int TFicheImpRessourceClasseListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  noirEtBlanc_ = !report.Couleur;
  report_ = &report;
  deployee_ = AC::ListeDeployee;
  impression_ = std::make_shared<TImpressionLignes<RCL::TLigneImpClasse>>();
  RCL::ConstruireLignes(choix, impression_->Lignes);
  // The hook holds its own share of the lines, so they live as long as the report keeps it, even
  // if the form builds another set.
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

void TFicheImpRessourceClasseListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                    const QRectF& r) {
  // Nothing is drawn until lines are built and one of them is current.
  const RCL::TLigneImpClasse* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  switch (indice) {
    case AC::ColNom: {
      // The fill goes first and the borders last; in the other order the white would cover the
      // marker and the sides.
      b.RemplirFond(r, Qt::white);
      QRectF texte = r;
      const bool partie = l->Genre == RCL::GenrePartie && deployee_;
      if (partie) texte = FicImpRessourceClasseListe::DessinerMarquePartie(b, r, l->CouleurMarque);
      b.DefinirPolice(Qt::black, l->Gras);
      b.DefinirItalique(partie);
      b.EcrireTexte(texte, Qt::AlignLeft | Qt::AlignVCenter, l->Texte(indice), false);
      b.DefinirItalique(false);
      b.TracerBordures(r, Cotes::Tous);
      return;
    }
    case AC::ColHS: {
      // Loaded at the first cell drawn and kept for the later ones.
      static const QImage croix =
          Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheCroixRouge");
      // The plain cell serves two cases: a line not marked, left empty, and a marked one that gets
      // an X for want of colour, picture or report.
      if (noirEtBlanc_ || croix.isNull() || !report_ || !l->HorsEnseignement) {
        b.DessinerCellule(r, Qt::white, Qt::black, false, false, Qt::AlignCenter,
                          l->HorsEnseignement ? "X" : "");
        return;
      }
      b.RemplirFond(r, Qt::white);
      // A square as high as the line, centred: in a cell from 100 to 160 and 20 high, the picture
      // runs from 120 to 140.
      const double h = r.height();
      report_->DessinerImage(b, QRectF(r.center().x() - h / 2, r.top(), h, h), Qt::white, croix);
      b.TracerBordures(r, Cotes::Tous);
      return;
    }
    case AC::ColTOP:
      b.DessinerCellule(r, Qt::white, l->TauxEnRouge() ? QColor(Qt::red) : QColor(Qt::black), false,
                        false, Qt::AlignRight | Qt::AlignVCenter, l->Texte(indice));
      return;
    default:
      b.DessinerCellule(r, Qt::white, Qt::black, false, false, AlignementClasse(indice),
                        l->Texte(indice));
  }
}

namespace FicImpRessourceClasseListe {

// The divisions are on integers. With a height of 20 the marker starts 20 from the left and 5 from
// the top, is 10 by 10, and the name begins at 35, which leaves 5 between them.
QRectF DessinerMarquePartie(TQRVCLBande& b, const QRectF& r, std::uint32_t couleur) {
  // Sized on the line of this very print: the preview's canvas and the
  // printer's differ.
  const int h = static_cast<int>(r.height());
  b.RemplirFond(QRectF(r.left() + h, r.top() + h / 4, 3 * (h / 2) - h, r.height() - 2 * (h / 4)),
                VersQColor(couleur));
  QRectF texte = r;
  texte.setLeft(r.left() + 7 * (h / 4));
  return texte;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesImpClasses);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceClasseListe>("TFicheImpRessourceClasseListe",
                                     [](TFicheImpRessourceClasseListe& f) { f.ExecuterEtLancer(); }),
      "ZEM", "CLA", "LISTE");
}

}  // namespace FicImpRessourceClasseListe
}  // namespace zem
