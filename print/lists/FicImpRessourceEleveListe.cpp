#include "print/lists/FicImpRessourceEleveListe.h"

#include <QRectF>

#include "framework/Traduction.h"
#include "print/framework/VclQrReport.h"
#include "ui/lists/WinColon.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

namespace REL = WinImpRessourceEleveListe;

const Traduction::TTexte TextesImpEleves[] = {
    {"FicImpRessourceEleveListeTitreFenetre", "Impression de la liste des élèves"},
    {"FicImpRessourceEleveListeListeDesEleves", "Liste des élèves"},
};

TMembreListeColonne MembreEleves() {
  TMembreListeColonne m;
  m.Nom = "FicheImpRessourceEleveListe";
  m.CleTitreFenetre = "FicImpRessourceEleveListeTitreFenetre";
  m.CleTitre = "FicImpRessourceEleveListeListeDesEleves";
  m.Numero = REL::NumeroImpression;
  m.Groupe = REL::GroupeDonnees;
  m.Genre = REL::GenreImpression;
  m.AvecOptionPeriode = false;
  return m;
}

}  // namespace

TFicheImpRessourceEleveListe::TFicheImpRessourceEleveListe(QWidget* parent)
    : TFicheImpListeColonne(MembreEleves(), parent) {
  Installer();
}

std::uint8_t TFicheImpRessourceEleveListe::IndiceDessine(std::string_view nom) const {
  return REL::IndiceDessine(nom);
}
// The three options may be placed among the printed columns; they take no
// room on paper.
bool TFicheImpRessourceEleveListe::EstColonne(std::string_view nom) const {
  return WinColon::IndiceColonneEleve(nom) != 0;
}
bool TFicheImpRessourceEleveListe::EstObligatoire(std::string_view nom) const {
  return REL::EstObligatoire(nom);
}
std::uint8_t TFicheImpRessourceEleveListe::ColonneTri() const { return REL::ColonneTri(1); }
void TFicheImpRessourceEleveListe::DefinirColonneTri(std::uint8_t indice) {
  if (indice != 0) REL::DefinirColonneTri(1, indice);
}
std::uint32_t TFicheImpRessourceEleveListe::Compter(std::uint8_t choix) const {
  return static_cast<std::uint32_t>(REL::Eleves(choix).size());
}

int TFicheImpRessourceEleveListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  impression_ = std::make_shared<TImpressionLignes<REL::TLigneImpEleve>>();
  REL::ConstruireLignes(choix, impression_->Lignes);
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

std::string TFicheImpRessourceEleveListe::TitreEntete(const TColonneListe&, std::uint8_t indice) const {
  return indice == REL::ColFamille ? REL::TitreFamille() : std::string();
}

void TFicheImpRessourceEleveListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                   const QRectF& r) {
  const REL::TLigneImpEleve* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  const bool rouge = indice == REL::ColNom && l->SansClasse;
  b.DessinerCellule(r, Qt::white, rouge ? QColor(Qt::red) : QColor(Qt::black), false, false,
                    (REL::Alignement(indice) == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                    l->Texte(indice));
}

namespace FicImpRessourceEleveListe {

void Initialiser() {
  Traduction::AjouterTextes(TextesImpEleves);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceEleveListe>("TFicheImpRessourceEleveListe",
                                     [](TFicheImpRessourceEleveListe& f) { f.ExecuterEtLancer(); }),
      "ZEM", "ELEVE", "LISTE");
}

}  // namespace FicImpRessourceEleveListe
}  // namespace zem
