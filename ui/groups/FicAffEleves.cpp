#include "ui/groups/FicAffEleves.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinArborescenceZEM.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/WinAffEleve.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace RE = WinRelationRessourceEleve;
namespace E = WinAffEleve;

const Traduction::TTexte TextesAffEleves[] = {
    {"WinConstEleves", "Élèves"},
    {"FicAffPartiesSelectionnezUneClasseOuPartie", "Sélectionnez une classe ou une partie"},
    {"FicAffPartiesSelectionnezUnGroupe", "Sélectionnez un groupe"},
    {"FicAffPartiesNomEleve", "Élève"},
    {"FicAffPartiesDateNaissanceEleve", "Né(e) le"},
    {"FicAffPartiesClasseEleve", "Classe"},
    {"FicAffPartiesOptionsEleve", "Options"},
};

}  // namespace

TFicheAffEleves::TFicheAffEleves(std::uint8_t genreListe, QWidget* parent)
    : TFormAffichageZEM(parent), genreListe_(genreListe) {
  setObjectName(QStringLiteral("FicheAffEleves"));
  PanelEleves = new QWidget(this);
  PanelEleves->setObjectName(QStringLiteral("PanelEleves"));
  PanelTitre = new QLabel(PanelEleves);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->setStyleSheet(
      QStringLiteral("background: #707070; color: #ffff40; font-weight: bold; padding: 3px"));
  ListeEleve = new QTreeWidget(PanelEleves);
  ListeEleve->setObjectName(QStringLiteral("ListeEleve"));
  ListeEleve->setRootIsDecorated(false);
  ListeEleve->setHeaderLabels({VersQString(Traduire("FicAffPartiesNomEleve")),
                               VersQString(Traduire("FicAffPartiesDateNaissanceEleve")),
                               VersQString(Traduire("FicAffPartiesClasseEleve")),
                               VersQString(Traduire("FicAffPartiesOptionsEleve"))});
  const int largeurs[] = {160, 80, 70, 200};
  for (int i = 0; i < 4; ++i) ListeEleve->setColumnWidth(i, largeurs[i]);
  DefinirPanneauPrincipal(PanelEleves);
}

void TFicheAffEleves::Entrer() { Actualiser(0); }
void TFicheAffEleves::Sortir() { ListeEleve->clear(); }

void TFicheAffEleves::Actualiser(std::int32_t) {
  ListeEleve->clear();
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe_);
  std::uint32_t numero = numeroFixe_, genre = genreFixe_;
  if (genreFixe_ == 0 &&
      (infos.Selection.Nombre == 0 || !infos.ElementVersRessource ||
       !infos.ElementVersRessource(infos.Selection.Valeur(1), numero, genre))) {
    PanelTitre->setText(VersQString(
        "  " + Traduire(genreListe_ == 3 ? "FicAffPartiesSelectionnezUneClasseOuPartie"
                                         : "FicAffPartiesSelectionnezUnGroupe")));
    ListeEleve->hide();
    return;
  }
  ListeEleve->show();
  std::set<std::uint32_t> eleves;
  const auto ajouter = [&] {
    eleves.insert(WinEleve::Unite().NumeroCourant());
    return false;
  };
  std::string nom;
  if (genre == 1) {
    RE::ParcourirElevesDuGroupe(numero, ajouter);
    TGroupe g{};
    WinGroupe::Unite().CopierArticle(numero, &g);
    nom = g.Nom.str();
  } else if (genre == 2 || genre == 3) {
    RE::ParcourirElevesDeLaRessource(static_cast<std::uint8_t>(genre), numero, ajouter);
    if (genre == 2) {
      TClasse c{};
      WinClasse::Unite().CopierArticle(numero, &c);
      nom = c.Nom.str();
    } else {
      nom = WinPartieDeClasse::LibellePartieDeClasse(numero, 2);
    }
  }
  PanelTitre->setText(VersQString("  " + nom + " - " + Traduire("WinConstEleves") + " (" +
                                  std::to_string(eleves.size()) + ")"));
  std::vector<std::pair<std::string, std::uint32_t>> ordre;
  for (const std::uint32_t e : eleves) ordre.emplace_back(E::NomPrenomUsuel(e), e);
  std::sort(ordre.begin(), ordre.end());
  const TDateTime maintenant = Now();
  for (const auto& [texte, e] : ordre) {
    auto* item = new QTreeWidgetItem(ListeEleve);
    item->setText(0, VersQString(texte));
    item->setText(1, VersQString(E::TexteColonne(e, E::ColNaissance, maintenant)));
    item->setText(2, VersQString(E::ClasseEleve(e)));
    item->setText(3, VersQString(E::OptionsEleve(e)));
  }
}

void TFicheAffEleves::FixerRessource(std::uint8_t genre, std::uint32_t numero) {
  genreFixe_ = genre;
  numeroFixe_ = numero;
  Actualiser(0);
}

std::int32_t TFicheAffEleves::GetTailleNecessaire(const TypeTailleAffichage&) { return 540; }

void TFicheAffEleves::DefinirEmplacement(const TypeTailleAffichage& taille,
                                         const TRectAffichage& rect) {
  TFormAffichageZEM::DefinirEmplacement(taille, rect);
  Disposer();
}

void TFicheAffEleves::Disposer() {
  const int l = PanelEleves->width(), h = PanelEleves->height();
  PanelTitre->setGeometry(0, 0, l, 22);
  ListeEleve->setGeometry(0, 28, l, std::max(h - 28, 0));
}

namespace FicAffEleves {

void Initialiser() {
  Traduction::AjouterTextes(TextesAffEleves);
  WinArborescenceZEM::EnregistrerFiche("ZEM", "CLA", "ELEVE", {"TFicheAffEleves", [] {
                                         return new TFicheAffEleves(3);
                                       }});
  WinArborescenceZEM::EnregistrerFiche("ZEM", "GROUPE", "ELEVE", {"TFicheAffEleves.Groupes", [] {
                                         return new TFicheAffEleves(5);
                                       }});
}

void MontrerDans(TFicheAffEleves*& fenetre, std::uint8_t genreListe, QWidget* panneau,
                 std::uint8_t genre, std::uint32_t numero) {
  if (!fenetre) {
    fenetre = new TFicheAffEleves(genreListe);
    fenetre->PanelEleves->setParent(panneau);
  }
  fenetre->FixerRessource(genre, numero);
  fenetre->PanelEleves->show();
}

void Fermer(TFicheAffEleves*& fenetre) {
  if (!fenetre) return;
  // Its panel, lent to the other display's, goes with its window.
  fenetre->PanelEleves->setParent(fenetre);
  delete fenetre;
  fenetre = nullptr;
}

}  // namespace FicAffEleves
}  // namespace zem
