/*
 * Builds and runs the modal window that edits one reference list, and reuses it for the hours
 * given to teachers. The constructor stacks an optional filter, the embedded list, an optional
 * total and the buttons, then sizes the window to them. EditerListe remembers the row chosen and
 * Editer makes its record current in the kind's table. The hours path goes through AffecterHeures,
 * which fills the shared WinLstEdition::ProfesseursAHE before it creates the window, since the
 * constructor and ActualiserTotal read it. Initialiser registers the texts and binds both hours
 * entries to menu operations.
 */
#include "ui/lists/FicLstEdition.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>

#include "calendar/ecrans/FicSaisieParametresEnListe.h"
#include "framework/Traduction.h"
#include "app/noyau/WinAffichage.h"
#include "model/UniteTable.h"
#include "model/relations/WinEtablissement.h"
#include "model/resources/WinAHE.h"
#include "model/resources/WinProfesseur.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

// Each key is repeated as a literal where it is translated; the one starting with Ficlst is
// spelled the same way in AffecterHeures, so both places must change together.
const Traduction::TTexte TextesFicLstEdition[] = {
    {"FicLstEditionFermer", "Fermer"},
    {"FicLstEditionValider", "Valider"},
    {"FicLstEditionQuitter", "Quitter"},
    {"FicLstEditionCheckAHESCONETFiltre", "Seulement les AHE de la nomenclature nationale"},
    {"FicLstEditionTotalAHE_E", "Total des AHE"},
    {"FicLstEditionTotalAHE_A", "Total des heures de décharge"},
    {"FiclstEditionDétailAHEEDe", "AHE de"},
    {"FicLstEditionDétailAHEADe", "Heures de décharge de"},
    {"FicLstEditionDétailAHEEProfesseurs", "AHE des professeurs sélectionnés"},
    {"FicLstEditionDétailAHEAProfesseurs", "Heures de décharge des professeurs sélectionnés"},
};

bool EstAHE(WinLstEdition::GenreListeEdition g) {
  return g == WinLstEdition::gleAHEEtablissement || g == WinLstEdition::gleAHEAcademie;
}


// The students' identity lists, whose choice is taken or left.
bool AvecChoix(WinLstEdition::GenreListeEdition g) {
  return g == WinLstEdition::gleLieux || g == WinLstEdition::gleNationalites ||
         g == WinLstEdition::gleFormations;
}

}  // namespace

TFicheListeEdition::TFicheListeEdition(QWidget* owner, WinLstEdition::GenreListeEdition genre)
    : TXeSkinFormArrondie(owner), Genre(genre) {
  setObjectName(QStringLiteral("FicheListeEdition"));
  const WinPrApp::TGenreListe* g = WinPrApp::GenreDeListe(WinLstEdition::GenreEdition(genre));
  SetCaption(g ? Traduction::Traduire(g->CleTitre) : std::string());
  QWidget* c = Client();
  ListeEdition = new TFicheSaisieParametresEnListe(c, WinLstEdition::GenreEdition(genre));
  ListeEdition->setObjectName(QStringLiteral("ListeEdition"));
  // As wide as the list, whose width its columns give.
  const int largeur = ListeEdition->ListePreferences->width();
  int hauteurListe = ListeEdition->ListePreferences->geometry().bottom() + 10;
  ListeEdition->setGeometry(0, 0, largeur + 20, hauteurListe);
  // y is the running bottom of what has been placed. With a list 300 high, the filter and the
  // total each add 23, so the buttons start at 346 and the client area is 377 high; without them
  // these are 300 and 331.
  int y = hauteurListe;
  if (EstAHE(genre)) {
    // The filter above the list, the teacher's total below it.
    if (genre == WinLstEdition::gleAHEEtablissement &&
        WinEtablissement::OrigineConstructionEtablissementPrincipal() == 2) {
      PanelHaut = ControlesFiches::Panneau(c, "PanelHaut");
      PanelHaut->setGeometry(0, 0, largeur + 20, 23);
      CheckAHESCONET =
          ControlesFiches::Case(PanelHaut, "CheckAHESCONET",
                                Traduction::Traduire("FicLstEditionCheckAHESCONETFiltre"), 0,
                                QRect(5, 0, largeur, 22));
      CheckAHESCONET->setChecked(WinLstEdition::FiltreAHESCONET);
      // Qt does not emit clicked for setChecked, so BasculerFiltreSCONET can set the box without
      // being called again.
      connect(CheckAHESCONET, &QCheckBox::clicked, this, [this] { BasculerFiltreSCONET(); });
      ListeEdition->move(0, 23);
      y += 23;
    }
    ListeTotalite = ControlesFiches::Label(c, "ListeTotalite", "", QRect(10, y, largeur, 23));
    QFont gras = ListeTotalite->font();
    gras.setBold(true);
    ListeTotalite->setFont(gras);
    // With several teachers the label is merely hidden: its 23 pixels stay reserved below the
    // list, and ActualiserTotal leaves it empty.
    ListeTotalite->setVisible(WinLstEdition::ProfesseursAHE.size() == 1);
    // An AHE created with its hours, or hours typed, changes the total.
    connect(ListeEdition, &TFicheSaisieParametresEnListe::Modifiee, this, [this] { ActualiserTotal(); });
    ListeEdition->ListePreferences->ListeInterne()->installEventFilter(
        new ControlesFiches::TFiltre(this, [this](QObject*, QEvent* e) {
          return e->type() == QEvent::KeyPress && ChercherTexte(*static_cast<QKeyEvent*>(e));
        }));
    ActualiserTotal();
    y += 23;
  }
  hauteurListe = y;
  PanelBoutons = ControlesFiches::Panneau(c, "PanelBoutons");
  PanelBoutons->setGeometry(0, hauteurListe, largeur + 20, 31);
  BtnValider = ControlesFiches::Bouton(PanelBoutons, "BtnValider",
                                       Traduction::Traduire(AvecChoix(genre) ? "FicLstEditionValider"
                                                                             : "FicLstEditionQuitter"),
                                       1, QRect(largeur + 20 - 96, 3, 90, 25));
  // Created even when AvecChoix is false, but hidden then; the single visible button is
  // BtnValider, which carries result 1 under the text Quitter.
  BtnQuitter = ControlesFiches::Bouton(PanelBoutons, "BtnQuitter",
                                       Traduction::Traduire("FicLstEditionFermer"), 2,
                                       QRect(largeur + 20 - 192, 3, 90, 25));
  BtnQuitter->setVisible(AvecChoix(genre));
  SetClientSize(largeur + 20, hauteurListe + 31);
}

void TFicheListeEdition::BasculerFiltreSCONET() {
  WinLstEdition::FiltreAHESCONET = !WinLstEdition::FiltreAHESCONET;
  if (CheckAHESCONET) CheckAHESCONET->setChecked(WinLstEdition::FiltreAHESCONET);
  ListeEdition->Actualiser();
}

// Needs exactly one teacher, because the texts it asks for describe the current teacher.
// AppliquerA runs the lambda for the teacher given; if the lambda is not run, the total shown is
// empty.
void TFicheListeEdition::ActualiserTotal() {
  if (!ListeTotalite || WinLstEdition::ProfesseursAHE.size() != 1) return;
  const bool etablissement = Genre == WinLstEdition::gleAHEEtablissement;
  std::string total;
  WinProfesseur::Unite().AppliquerA(WinLstEdition::ProfesseursAHE.front(), [&] {
    total = etablissement ? WinProfesseur::TexteAHEProfesseurCourant()
                          : WinProfesseur::TexteDechargeProfesseurCourant();
    return true;
  });
  ListeTotalite->setText(VersQString(
      Traduction::Traduire(etablissement ? "FicLstEditionTotalAHE_E" : "FicLstEditionTotalAHE_A") +
      " : " + total));
}

bool TFicheListeEdition::ChercherTexte(const QKeyEvent& e) {
  // While a cell is edited its field has the keys: they never come here.
  if (ListeEdition->NombreLignes() == 0) return false;
  // Shift alone is accepted so that capitals can be typed; with Ctrl, Alt or another modifier the
  // key is left to the list.
  if ((e.modifiers() & ~Qt::ShiftModifier) != Qt::NoModifier) return false;
  // A pause of a second starts a new search, as in the program's lists.
  if (!frappe_.isValid() || frappe_.elapsed() > 1000) recherche_.clear();
  const QString t = e.text();
  // The timeout has already been applied, so Backspace after a long pause finds an empty search
  // and goes to the list. Within the second it removes the last letter and searches again with
  // what remains.
  if (e.key() == Qt::Key_Backspace && !recherche_.isEmpty()) {
    recherche_.chop(1);
  } else if (t.size() == 1 && t[0].isLetter()) {
    // Letters search the labels; digits and the other keys still type
    // into the cell, where the hours are entered.
    if (recherche_.size() < 20) recherche_ += t;
  } else {
    return false;
  }
  // Restarted at each accepted key, so the second is counted from the latest one: h, then s 800 ms
  // later, search for hs. A letter beyond the twentieth is consumed without lengthening the
  // search.
  frappe_.start();
  const std::vector<std::uint32_t>& lignes = ListeEdition->Lignes;
  const std::size_t trouvee = WinLstEdition::LigneAHEDuTexte(lignes, DepuisQString(recherche_));
  // An index at or past the row count is brought back to the last row: with 12 rows, 12 selects
  // row 11. There is at least one row here, so the bound is not negative.
  ListeEdition->SelectionnerLigne(std::min(static_cast<int>(trouvee), ListeEdition->NombreLignes() - 1));
  return true;
}

std::uint32_t TFicheListeEdition::Selection() const {
  return ListeEdition->Numero(ListeEdition->LigneSelectionnee());
}

namespace FicLstEdition {

namespace {

std::uint32_t choix = 0;

}  // namespace

int EditerListe(WinLstEdition::GenreListeEdition genre) {
  TFicheListeEdition fiche(FenetreDeRattachement(), genre);
  const int resultat = fiche.ShowModal();
  // The selection must be read while the window still exists. Any result other than 1 resets the
  // choice, so a cancelled window cannot leave the record of the preceding one to Editer.
  choix = resultat == 1 ? fiche.Selection() : 0;
  return resultat;
}

bool Editer(WinLstEdition::GenreListeEdition genre) {
  if (EditerListe(genre) != 1 || choix == 0) return false;
  const WinPrApp::TGenreListe* g = WinPrApp::GenreDeListe(WinLstEdition::GenreEdition(genre));
  return g && g->Unite().AllerA(choix);
}

namespace {

// The teachers behind the selected items of the current list, else the
// current teacher.
std::vector<std::uint32_t> ProfesseursConcernes(bool pourSelection) {
  std::vector<std::uint32_t> profs;
  if (pourSelection) {
    const std::uint32_t genreListe = WinAffichage::GenreListeCourante();
    const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
    for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i) {
      // An element counts only when the low seven bits of its kind are zero: 0x00 and 0x80 pass,
      // 0x01 and 0x81 do not. Elements that give no teacher are skipped.
      std::uint32_t numero = 0, genre = 0, n2 = 0, g2 = 0;
      if (WinAffRessource::RessourceDeLElement(genreListe, infos.Selection.Valeur(i), numero, genre,
                                               n2, g2) &&
          (genre & 0x7F) == 0 && numero != 0)
        profs.push_back(numero);
    }
  }
  // The fallback also serves a selection that yielded no teacher, not just a call without
  // selection. With no current teacher either, the vector stays empty and AffecterHeures returns
  // false without opening a window.
  if (profs.empty() && WinProfesseur::Unite().NumeroCourant() != 0)
    profs.push_back(WinProfesseur::Unite().NumeroCourant());
  return profs;
}

bool AffecterHeures(WinLstEdition::GenreListeEdition genre, bool pourSelection) {
  WinLstEdition::ProfesseursAHE = ProfesseursConcernes(pourSelection);
  if (WinLstEdition::ProfesseursAHE.empty()) return false;
  const bool etablissement = genre == WinLstEdition::gleAHEEtablissement;
  std::string titre;
  if (WinLstEdition::ProfesseursAHE.size() == 1) {
    WinProfesseur::Unite().AppliquerA(WinLstEdition::ProfesseursAHE.front(), [&] {
      titre = Traduction::Traduire(etablissement ? "FiclstEditionDétailAHEEDe"
                                                 : "FicLstEditionDétailAHEADe") +
              " " + std::string(WinProfesseur::NomProfesseurCourant());
      return true;
    });
  } else {
    titre = Traduction::Traduire(etablissement ? "FicLstEditionDétailAHEEProfesseurs"
                                               : "FicLstEditionDétailAHEAProfesseurs");
  }
  TFicheListeEdition fiche(FenetreDeRattachement(), genre);
  fiche.SetCaption(titre);
  fiche.move(100, 100);
  const int resultat = fiche.ShowModal();
  // Done whatever the modal result, since hours can be changed while the window is open, before
  // any button is pressed.
  if (pourSelection)
    if (const auto liste = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste)
      liste->Actualiser(1);
  return resultat == 1;
}

}  // namespace

bool AffecterAHE(bool pourSelection) {
  return AffecterHeures(WinLstEdition::gleAHEEtablissement, pourSelection);
}

bool AffecterHD(bool pourSelection) {
  return AffecterHeures(WinLstEdition::gleAHEAcademie, pourSelection);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesFicLstEdition);
  // The menu passes an integer: 0 means the current teacher, another value the selected items.
  WinCommandesMenus::DefinirOperation("FicLstEdition.EditerAHE",
                                      [](std::int32_t selection) { AffecterAHE(selection != 0); });
  WinCommandesMenus::DefinirOperation("FicLstEdition.EditerHD",
                                      [](std::int32_t selection) { AffecterHD(selection != 0); });
}

}  // namespace FicLstEdition
}  // namespace zem
