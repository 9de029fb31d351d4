/*
 * Prints the students list, one line per student, and registers the form under the student list's
 * print. The constructor puts the list's current filter in the page title through TexteFiltre.
 * ConstruireLignes then fills the rows, the report's OnLire callback moves the current one, and
 * DessinerCellule writes its text for each column. Sort keys, column rules and texts come from
 * WinImpRessourceEleveListe, so most overrides here just pass the question on.
 */
#include "print/lists/FicImpRessourceEleveListe.h"

#include <QRectF>
#include <QSignalBlocker>

#include <vector>

#include "framework/Traduction.h"
#include "framework/noyau/Patience.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinNiveau.h"
#include "print/framework/XeSkinImprimante.h"
#include "ui/groups/WinAffEleve.h"
#include "print/framework/VclQrReport.h"
#include "ui/lists/WinColon.h"
#include "print/plannings/WinImpression.h"

namespace zem {

namespace {

namespace REL = WinImpRessourceEleveListe;

// The filter texts go in threes for class, group and level: assigned, without, and of a named one.
// TexteFiltre picks them by key through its own table, so both must change together.
const Traduction::TTexte TextesImpEleves[] = {
    {"FicImpRessourceEleveListeTitreFenetre", "Impression de la liste des élèves"},
    {"FicImpRessourceEleveListeListeDesEleves", "Liste des élèves"},
    {"FicImpRessourceEleveListeAffectesAClasse", "affectés à une classe"},
    {"FicImpRessourceEleveListeSansClasse", "sans classe"},
    {"FicImpRessourceEleveListeDeLaClasse", "de la classe"},
    {"FicImpRessourceEleveListeAffectesAGroupe", "affectés à un groupe"},
    {"FicImpRessourceEleveListeSansGroupe", "sans groupe"},
    {"FicImpRessourceEleveListeDuGroupe", "du groupe"},
    {"FicImpRessourceEleveListeAppartenantANiveau", "appartenant à un niveau"},
    {"FicImpRessourceEleveListeSansNiveau", "sans niveau"},
    {"FicImpRessourceEleveListeDuNiveau", "du niveau"},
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
  // The two keys are numbered 1 and 2 in the calls to REL::ColonneTri below.
  m.NombreTris = 2;
  // An empty base opens the form: the report says there is nothing to print.
  m.CleAucuneDonnee = "";
  return m;
}

}  // namespace

TFicheImpRessourceEleveListe::TFicheImpRessourceEleveListe(QWidget* parent)
    : TFicheImpListeColonne(MembreEleves(), parent) {
  Installer();
  // The filter the students list shows after the title, each time the form
  // opens; not the user's own title, which the panel would save.
  std::string titre = Traduction::Traduire("FicImpRessourceEleveListeListeDesEleves");
  // With the students in no class filtered, the French title becomes "Liste des élèves sans
  // classe"; with no filter it stays as it is.
  if (const std::string filtre = FicImpRessourceEleveListe::TexteFiltre(); !filtre.empty())
    titre += " " + filtre;
  // The title box sends no signal until this object is destroyed at the end of the constructor. It
  // must therefore be created before SetA_TitrePage, or the change would reach the handlers
  // connected to the box.
  const QSignalBlocker sansEnregistrement(Imprimante->EditTitrePage);
  Imprimante->SetA_TitrePage(titre);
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
  // Index 0 means no column, and the key already set is kept.
  if (indice != 0) REL::DefinirColonneTri(1, indice);
}
std::uint8_t TFicheImpRessourceEleveListe::ColonneTriSecondaire() const { return REL::ColonneTri(2); }
void TFicheImpRessourceEleveListe::DefinirColonneTriSecondaire(std::uint8_t indice) {
  if (indice != 0) REL::DefinirColonneTri(2, indice);
}
// Builds the list of students for the choice just to take its size, so the number agrees with that
// list but costs as much as making it.
std::uint32_t TFicheImpRessourceEleveListe::Compter(std::uint8_t choix) const {
  return static_cast<std::uint32_t>(REL::Eleves(choix).size());
}

int TFicheImpRessourceEleveListe::ConstruireLignes(TQRVCLReport& report, std::uint8_t choix) {
  impression_ = std::make_shared<TImpressionLignes<REL::TLigneImpEleve>>();
  // The work captures by reference and fills impression_, so it has to be finished before the
  // number of lines is read below.
  Patience::ExecuterEnPatientant(Traduction::Traduire("FicEtatTraitementEnCours"),
                                 [&] { REL::ConstruireLignes(choix, impression_->Lignes); });
  // The callback shares ownership of the rows, so they outlast the form if the report does, and a
  // later print with its new object does not disturb them.
  auto impression = impression_;
  report.OnLire = [impression](TQRVCLReport&, std::uint32_t ligne) {
    impression->Lire(static_cast<int>(ligne));
  };
  return static_cast<int>(impression_->Lignes.Nombre());
}

// Gives a title for the family column and an empty string for the others.
std::string TFicheImpRessourceEleveListe::TitreEntete(const TColonneListe&, std::uint8_t indice) const {
  return indice == REL::ColFamille ? REL::TitreFamille() : std::string();
}

void TFicheImpRessourceEleveListe::DessinerCellule(TQRVCLBande& b, std::uint8_t indice,
                                                   const QRectF& r) {
  const REL::TLigneImpEleve* l = impression_ ? impression_->Courante : nullptr;
  if (!l) return;
  // Red is limited to the name cell; the student's other cells stay black.
  const bool rouge = indice == REL::ColNom && l->SansClasse;
  // An alignment of 1 centres the text, and other values put it at the left.
  b.DessinerCellule(r, Qt::white, rouge ? QColor(Qt::red) : QColor(Qt::black), false, false,
                    (REL::Alignement(indice) == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
                    l->Texte(indice));
}

namespace FicImpRessourceEleveListe {

// The filter's kind picks the row (1 class, 2 group, 3 level) and its choice the column: kind 1
// with choice 2 reads Cles[0][1], "sans classe". Choices from 3 up name one resource and use the
// third text.
std::string TexteFiltre() {
  using Traduction::Traduire;
  static const char* const Cles[3][3] = {
      {"FicImpRessourceEleveListeAffectesAClasse", "FicImpRessourceEleveListeSansClasse",
       "FicImpRessourceEleveListeDeLaClasse"},
      {"FicImpRessourceEleveListeAffectesAGroupe", "FicImpRessourceEleveListeSansGroupe",
       "FicImpRessourceEleveListeDuGroupe"},
      {"FicImpRessourceEleveListeAppartenantANiveau", "FicImpRessourceEleveListeSansNiveau",
       "FicImpRessourceEleveListeDuNiveau"}};
  const std::uint8_t genre = WinAffEleve::TypeFiltreEleves();
  const std::int32_t choix = WinAffEleve::ChoixFiltreEleves();
  // Also keeps the table's indices in range: past this line genre is 1 to 3 and choix at least 1.
  if (genre < 1 || genre > 3 || choix <= 0) return std::string();
  const auto& cles = Cles[genre - 1];
  if (choix < 3) return Traduire(cles[choix - 1]);
  // The resource of that entry of the filter's list, as the list offers them.
  std::vector<std::uint32_t> numeros;
  WinAffEleve::ChoixFiltre(numeros);
  // Entries start at choice 3, so choice 5 is the third number, at rank 2. The choices below 3
  // have already returned, so the subtraction cannot go negative before the cast to an unsigned
  // type.
  const auto rang = static_cast<std::size_t>(choix - 3);
  // A choice beyond the current list gives no text, and the title then stays plain.
  if (rang >= numeros.size()) return std::string();
  const std::uint32_t n = numeros[rang];
  const std::string nom = genre == 1   ? WinClasse::NomClasse(n)
                          : genre == 2 ? WinGroupe::NomGroupe(n)
                                       : WinNiveau::LibelleNiveau(n);
  return Traduire(cles[2]) + " " + nom;
}

// Must come before the form is first opened, since its constructor already translates these keys.
void Initialiser() {
  Traduction::AjouterTextes(TextesImpEleves);
  WinImpression::EnregistrerFormulaire(
      WinImpression::ClasseFiche<TFicheImpRessourceEleveListe>("TFicheImpRessourceEleveListe",
                                     [](TFicheImpRessourceEleveListe& f) { f.ExecuterEtLancer(); }),
      "ZEM", "ELEVE", "LISTE");
}

}  // namespace FicImpRessourceEleveListe
}  // namespace zem
