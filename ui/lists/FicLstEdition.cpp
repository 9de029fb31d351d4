#include "ui/lists/FicLstEdition.h"

#include <QTableWidget>
#include <algorithm>

#include "calendar/FicSaisieParametresEnListe.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFicLstEdition[] = {
    {"FicLstEditionFermer", "Fermer"},
    {"FicLstEditionValider", "Valider"},
    {"FicLstEditionQuitter", "Quitter"},
};

// The students' identity lists, whose choice is taken or left.
bool AvecChoix(WinLstEdition::GenreListeEdition g) {
  return g == WinLstEdition::gleLieux || g == WinLstEdition::gleNationalites ||
         g == WinLstEdition::gleFormations;
}

}  // namespace

TFicheListeEdition::TFicheListeEdition(QWidget* owner, WinLstEdition::GenreListeEdition genre)
    : TXeSkinFormArrondie(owner), Genre(genre) {
  Traduction::AjouterTextes(TextesFicLstEdition);
  setObjectName(QStringLiteral("FicheListeEdition"));
  const WinPrApp::TGenreListe* g = WinPrApp::GenreDeListe(WinLstEdition::GenreEdition(genre));
  SetCaption(g ? Traduction::Traduire(g->CleTitre) : std::string());
  QWidget* c = Client();
  ListeEdition = new TFicheSaisieParametresEnListe(c, WinLstEdition::GenreEdition(genre));
  ListeEdition->setObjectName(QStringLiteral("ListeEdition"));
  // As wide as the columns need, the creation entries and buttons below.
  int largeur = 40;
  if (g)
    for (const WinPrApp::TColonneListe& colonne : g->Colonnes) largeur += colonne.Largeur;
  largeur = std::max(largeur, 420);
  ListeEdition->ListePreferences->resize(largeur, ListeEdition->ListePreferences->height());
  ListeEdition->BtnSupprimer->move(largeur - 80, ListeEdition->BtnSupprimer->y());
  const int hauteurListe = ListeEdition->BtnSupprimer->geometry().bottom() + 10;
  ListeEdition->setGeometry(0, 0, largeur + 20, hauteurListe);
  PanelBoutons = ControlesFiches::Panneau(c, "PanelBoutons");
  PanelBoutons->setGeometry(0, hauteurListe, largeur + 20, 31);
  BtnValider = ControlesFiches::Bouton(PanelBoutons, "BtnValider",
                                       Traduction::Traduire(AvecChoix(genre) ? "FicLstEditionValider"
                                                                             : "FicLstEditionQuitter"),
                                       1, QRect(largeur + 20 - 96, 3, 90, 25));
  BtnQuitter = ControlesFiches::Bouton(PanelBoutons, "BtnQuitter",
                                       Traduction::Traduire("FicLstEditionFermer"), 2,
                                       QRect(largeur + 20 - 192, 3, 90, 25));
  BtnQuitter->setVisible(AvecChoix(genre));
  SetClientSize(largeur + 20, hauteurListe + 31);
}

std::uint32_t TFicheListeEdition::Selection() const {
  const QList<QTableWidgetItem*> choisis = ListeEdition->ListePreferences->selectedItems();
  return choisis.isEmpty() ? 0 : ListeEdition->Numero(choisis.front()->row());
}

namespace FicLstEdition {

namespace {

std::uint32_t choix = 0;

}  // namespace

int EditerListe(WinLstEdition::GenreListeEdition genre) {
  TFicheListeEdition fiche(FenetrePrincipaleVisible(), genre);
  const int resultat = fiche.ShowModal();
  choix = resultat == 1 ? fiche.Selection() : 0;
  return resultat;
}

bool Editer(WinLstEdition::GenreListeEdition genre) {
  if (EditerListe(genre) != 1 || choix == 0) return false;
  const WinPrApp::TGenreListe* g = WinPrApp::GenreDeListe(WinLstEdition::GenreEdition(genre));
  return g && g->Unite().AllerA(choix);
}

}  // namespace FicLstEdition
}  // namespace zem
