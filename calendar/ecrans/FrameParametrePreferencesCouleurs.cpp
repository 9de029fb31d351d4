/*
 * Builds the colours page with one row per visible work group and one for the program's windows,
 * then carries each choice to the place that holds it. A group's set and the grey mode go out
 * through the hooks in Services, while the windows' set is written into the settings window.
 * Memoriser then reads the state back from those holders and stores it, so it has to run after the
 * change. The sorted liste_ is shared by the combo boxes, whose item index is a position in it.
 * RestaurerCouleurs feeds the stored names back through the hooks.
 */
#include "calendar/ecrans/FrameParametrePreferencesCouleurs.h"

#include <QPainter>

#include <algorithm>
#include <cctype>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FrameDemoCouleur.h"
#include "framework/Crochets.h"
#include "framework/Registre.h"
#include "framework/Traduction.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/store/ControlesFiches.h"

namespace zem {

namespace {

const Traduction::TTexte TextesFrameParametrePreferencesCouleurs[] = {
    {"FicParametrePreferencesCouleurs", "Couleurs"},
    {"FrameParametrePreferencesCouleursTitre", "Couleurs de l'interface"},
    {"FrameParametrePreferencesCouleursLabelChoix",
     "Choisissez les couleurs de chaque espace de travail et des fenêtres :"},
    {"FrameParametrePreferencesCouleursBoutonDefaut", "Couleurs par défaut"},
    {"FrameParametrePreferencesCouleursCheckGris", "Interface en niveaux de gris"},
    {"FrameParametrePreferencesCouleursNomCouleur", "Couleur :"},
    {"FrameParametrePreferencesCouleursFenetre", "Fenêtres"},
};

using Traduction::Traduire;
namespace Couleurs = FrameParametrePreferencesCouleurs;

// Object name of the windows' combo box. ChangementCombo tells the windows' row from a group's by
// this name, so no group code may equal it.
constexpr const char* NomFenetres = "IDSKINGRIS";
// The page's order of the built-in sets, as numbered among the skin's
// constants: "Souris", "Tomette", ... "Chamois", "Ardoise".
constexpr int OrdreJeux[XeConstantes::NombreJeuxCouleurs] = {0,  2,  3,  4,  6,  7,  8,
                                                             9,  10, 11, 12, 13, 14, 15,
                                                             16, 17, 5,  18, 1};
// Numbers for XeConstantes::JeuCouleurs, not positions in OrdreJeux: number 1 is the last entry of
// that table, at position 18.
constexpr int IndiceSouris = 0;
constexpr int IndiceArdoise = 1;

// A strict "less than" for the sort: names that differ by case alone count as equal, and the
// stable sort then keeps their order in OrdreJeux.
bool AvantSansCasse(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // The casts matter for bytes above 127: std::tolower is undefined for a negative char.
    return std::tolower(static_cast<unsigned char>(x)) <
           std::tolower(static_cast<unsigned char>(y));
  });
}

// The "&" of a title doubled, so that it shows as a character.
std::string SansRaccourci(const std::string& titre) {
  // Qt takes a single "&" in a button's text as the mark of a shortcut: "R&D" would lose its "&"
  // and underline the D, while "R&&D" shows as "R&D".
  std::string s;
  for (char c : titre) {
    s += c;
    if (c == '&') s += '&';
  }
  return s;
}

// Null when no settings window exists; callers then skip whatever concerns the windows' set.
TFicheParametresPrincipale* Fenetre() { return FicParametre::FicheParametresPrincipale; }

// What the page changed kept in the program's settings, with the windows'
// set the window holds for the program.
void Memoriser() {
  const TFicheParametresPrincipale* f = Fenetre();
  FrameParametrePreferencesCouleurs::MemoriserCouleurs(f ? f->JeuxCouleursFenetres.Nom
                                                         : std::string());
}

}  // namespace

namespace FrameParametrePreferencesCouleurs {

// Builds a fresh vector at each call, in the order of OrdreJeux and not yet sorted by name.
std::vector<TJeuxCouleurs> JeuxPredefinis() {
  std::vector<TJeuxCouleurs> jeux;
  for (int n : OrdreJeux) jeux.push_back(XeConstantes::JeuCouleurs(n));
  return jeux;
}

namespace {

// Names under which the settings store the colours: after a change to one of them,
// RestaurerCouleurs no longer finds what was saved under the old name.
constexpr const char* CleCouleurs = "Couleurs";
constexpr const char* ValeurGris = "NiveauxDeGris";
constexpr const char* ValeurFenetres = "Fenetres";
// The group codes are upper case: the windows' and the grey mode's values
// cannot take one's place.

std::string CheminCouleurs() { return Registre::CheminCle() + CleCouleurs; }

// Has to hold before Lire is called, since Lire uses Registre::Objet() without testing it.
bool ReglagesOuverts() { return Registre::Objet() && !Registre::CheminCle().empty(); }

// The built-in set of that name (false when none).
bool JeuNomme(const std::string& nom, TJeuxCouleurs& jeu) {
  for (const TJeuxCouleurs& j : JeuxPredefinis())
    if (!nom.empty() && j.Nom == nom) {
      // Copied out, because the vector being walked is a temporary that ends with the loop.
      // Without a match jeu keeps its former value.
      jeu = j;
      return true;
    }
  return false;
}

// A failed read gives an empty string, which JeuNomme and the grey mode's test both refuse, so the
// colours in place stay.
std::string Lire(const char* nom) {
  std::string valeur;
  Registre::Objet()->LireValeur(CheminCouleurs(), nom, valeur);
  return Registre::Objet()->Erreur ? std::string() : valeur;
}

}  // namespace

// Stores names, not colours: one value per group, hidden ones included, then the grey mode as "1"
// or "0". The sets come from Services as they stand at the call.
void MemoriserCouleurs(const std::string& jeuFenetres) {
  if (!ReglagesOuverts() || !Services.GroupesDeTravail) return;
  std::vector<std::pair<std::string, std::string>> valeurs;
  for (const TGroupeCouleurs& g : Services.GroupesDeTravail())
    valeurs.emplace_back(g.Code, g.Jeu.Nom);
  valeurs.emplace_back(ValeurGris, Services.NiveauxDeGris && Services.NiveauxDeGris() ? "1" : "0");
  // An empty name means that the caller does not know the windows' set; the value is then left out
  // of the write rather than blanked.
  if (!jeuFenetres.empty()) valeurs.emplace_back(ValeurFenetres, jeuFenetres);
  Registre::Objet()->EcrireValeurs(CheminCouleurs(), valeurs);
}

void RestaurerCouleurs() {
  if (!ReglagesOuverts() || !Services.GroupesDeTravail) return;
  TJeuxCouleurs jeu;
  // The sets are imposed, so that they reach the groups even if the grey mode is already on.
  if (Services.DonnerJeuxCouleurs)
    for (const TGroupeCouleurs& g : Services.GroupesDeTravail())
      if (JeuNomme(Lire(g.Code.c_str()), jeu)) Services.DonnerJeuxCouleurs(g.Code, jeu, true);
  // Three cases: "1" turns the grey mode on, "0" turns it off, and anything else, such as an empty
  // string, leaves it as it is.
  const std::string gris = Lire(ValeurGris);
  if (Services.DefinirNiveauxDeGris && (gris == "0" || gris == "1"))
    Services.DefinirNiveauxDeGris(gris == "1");
  if (FicParametre::Services.AppliquerJeuxCouleursFenetres && JeuNomme(Lire(ValeurFenetres), jeu))
    FicParametre::Services.AppliquerJeuxCouleursFenetres(jeu);
}

}  // namespace FrameParametrePreferencesCouleurs

TFrameParametrePreferencesCouleurs::TFrameParametrePreferencesCouleurs(QWidget* owner)
    : TXeSkinFrame(owner) {
  setObjectName(QStringLiteral("FrameParametrePreferencesCouleurs"));
  liste_ = Couleurs::JeuxPredefinis();
  // Sorted before the first row is made and left alone afterwards: JeuDuCombo and the drawing of
  // the items both use a combo's index as a position in liste_.
  std::stable_sort(liste_.begin(), liste_.end(), [](const TJeuxCouleurs& a, const TJeuxCouleurs& b) {
    return AvantSansCasse(a.Nom, b.Nom);
  });

  FicParametre::TitrePage(this, Traduire("FrameParametrePreferencesCouleursTitre"));
  LabelChoixCouleurs = ControlesFiches::Label(this, "LabelChoixCouleurs",
                                              Traduire("FrameParametrePreferencesCouleursLabelChoix"),
                                              QRect(10, 36, 700, 18));
  PanelContainer = ControlesFiches::Panneau(this, "PanelContainer");
  PanelContainer->setGeometry(10, 58, 340, 300);
  ButtonCouleursParDefaut = ControlesFiches::Bouton(
      this, "ButtonCouleursParDefaut", Traduire("FrameParametrePreferencesCouleursBoutonDefaut"), 0,
      QRect(190, 364, 160, 24));
  CheckBoxGris = ControlesFiches::Case(this, "CheckBoxGris",
                                       Traduire("FrameParametrePreferencesCouleursCheckGris"), 0,
                                       QRect(15, 394, 335, 22));
  // The preview shows the colours; it takes no click.
  PanelDemo = ControlesFiches::Panneau(this, "PanelDemo");
  PanelDemo->setGeometry(362, 58, 360, 330);
  PanelDemo->setEnabled(false);
  LabelNomCouleur = ControlesFiches::Label(this, "LabelNomCouleur",
                                           Traduire("FrameParametrePreferencesCouleursNomCouleur"),
                                           QRect(362, 394, 360, 18));
  // The colours are the user's display, not the base's: a base opened for
  // consultation leaves them open.
  FicParametre::LaisserEnConsultation(ButtonCouleursParDefaut);
  FicParametre::LaisserEnConsultation(CheckBoxGris);
  connect(ButtonCouleursParDefaut, &QPushButton::clicked, this,
          &TFrameParametrePreferencesCouleurs::ButtonCouleursParDefautClick);
  connect(CheckBoxGris, &QCheckBox::clicked, this,
          &TFrameParametrePreferencesCouleurs::CheckBoxGrisClick);

  // Without the work groups of a main window there is nothing to colour.
  const std::vector<Couleurs::TGroupeCouleurs> groupes =
      Couleurs::Services.GroupesDeTravail ? Couleurs::Services.GroupesDeTravail()
                                          : std::vector<Couleurs::TGroupeCouleurs>{};
  // The page then stays without rows or preview, and the empty lignes_ keeps the destructor from
  // reporting a change.
  if (groupes.empty()) return;
  // State on opening, kept with the current group's set so that the destructor can compare it with
  // the state on closing.
  grisInitial_ = Couleurs::Services.NiveauxDeGris && Couleurs::Services.NiveauxDeGris();
  int haut = 4;
  for (const Couleurs::TGroupeCouleurs& g : groupes) {
    // Noted before hidden groups are skipped, so a current group without a row is still compared
    // on closing.
    if (g.Courant) jeuGroupeCourant_ = g.Jeu.Nom;
    if (!g.Visible) continue;
    AjouterLigne(haut, g.Titre, g.Code, g.Jeu);
    haut += 21;
  }
  // The windows' row, apart below the groups': the set the settings window
  // holds for them, else the windows' skin's.
  TJeuxCouleurs fenetres = XeConstantes::JeuCouleurs(IndiceSouris);
  if (Fenetre())
    fenetres = Fenetre()->JeuxCouleursFenetres;
  else if (const TXebsSkinData* h = Habillage(1))
    fenetres = h->SkinJeuxCouleurs();
  // The offset leaves a gap: with two visible groups at 4 and 25, haut ends at 46 and the windows'
  // row goes to 86.
  AjouterLigne(haut + 40, Traduire("FrameParametrePreferencesCouleursFenetre"), NomFenetres,
               fenetres);

  {
    const QSignalBlocker bloqueur(CheckBoxGris);
    CheckBoxGris->setChecked(grisInitial_);
  }
  // setChecked does not emit clicked, so the handler is called by hand to disable the rows, show
  // the preview and put the windows in their grey set. Otherwise the first row is previewed.
  if (grisInitial_)
    CheckBoxGrisClick();
  else if (!lignes_.empty())
    EntreeCombo(lignes_.front().Combo);
}

TFrameParametrePreferencesCouleurs::~TFrameParametrePreferencesCouleurs() {
  delete apercu_;
  apercu_ = nullptr;
  // The work groups' colours changed when the grey mode did, or the current
  // group's set; another group's set shows only once it is current.
  if (TFicheParametresPrincipale* f = Fenetre(); f && !lignes_.empty()) {
    const bool gris = Couleurs::Services.NiveauxDeGris && Couleurs::Services.NiveauxDeGris();
    // Compares the end state with the opening one, so a set changed and then changed back reports
    // nothing. Bit 1 stands for the work groups; bit 2, set elsewhere in the page, for the
    // windows.
    bool change = gris != grisInitial_;
    if (!change && Couleurs::Services.GroupesDeTravail)
      for (const Couleurs::TGroupeCouleurs& g : Couleurs::Services.GroupesDeTravail())
        if (g.Courant) change = g.Jeu.Nom != jeuGroupeCourant_;
    if (change) f->Changements |= 1;
  }
}

// Adds a row at the height haut. The radio buttons share PanelContainer as parent, which makes Qt
// keep them exclusive. With the panel 340 wide, the button runs from 5 to 180 and the combo box
// from 185 to 335.
void TFrameParametrePreferencesCouleurs::AjouterLigne(int haut, const std::string& titre,
                                                      const std::string& nom,
                                                      const TJeuxCouleurs& jeu) {
  auto* radio = new QRadioButton(VersQString(SansRaccourci(titre)), PanelContainer);
  radio->setObjectName(VersQString("Radio" + nom));
  radio->setGeometry(5, haut, PanelContainer->width() - 150 - 15, 20);
  radio->setFocusPolicy(Qt::NoFocus);
  // Ticks the first row alone, as lignes_ is still empty when that row is made.
  radio->setChecked(lignes_.empty());
  auto* combo = new TXebsSkinComboBox(PanelContainer);
  combo->setObjectName(VersQString(nom));
  combo->setGeometry(PanelContainer->width() - 150 - 5, haut, 150, 20);
  combo->SetDropDownCount(20);
  combo->OnDrawItem = [this](TXebsSkinComboBox& c, int indice, TCanevas& canevas, const QRect& r,
                             bool, bool) {
    // Guards the access to liste_ when the combo asks for an item outside it, such as -1 for no
    // selection.
    if (indice < 0 || indice >= static_cast<int>(liste_.size())) return;
    (void)c;
    const TJeuxCouleurs& j = liste_[static_cast<std::size_t>(indice)];
    // The canvas's brush is borrowed for the swatch and given back before the text is written. The
    // swatch covers 3 to 18 from the left edge, and the name starts at 21.
    const TColor pinceau = canevas.CouleurPinceau;
    canevas.CouleurPinceau = CouleurDuJeu(j, 5);
    canevas.RemplirRect(QRect(r.left() + 3, r.top() + 1, 15, r.height() - 2));
    canevas.CouleurPinceau = pinceau;
    canevas.EcrireTexte(QRect(r.left() + 21, r.top(), r.width() - 21, r.height()), j.Nom,
                        DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  };
  // Filled before OnChange is set, so that making the row cannot pass for a choice by the user.
  RemplirCombo(combo, jeu);
  combo->OnChange = [this](TXebsSkinComboBox& c) { ChangementCombo(&c); };
  combo->installEventFilter(this);
  FicParametre::LaisserEnConsultation(radio);
  FicParametre::LaisserEnConsultation(combo);
  connect(radio, &QRadioButton::clicked, this, [this, radio] { ClicRadio(radio); });
  lignes_.push_back({radio, combo});
}

// Watches the combos for focus, however it arrives, and passes the event on so that the combo
// still handles it.
bool TFrameParametrePreferencesCouleurs::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::FocusIn)
    for (const TLigne& l : lignes_)
      if (l.Combo == objet) EntreeCombo(l.Combo);
  return TXeSkinFrame::eventFilter(objet, e);
}

void TFrameParametrePreferencesCouleurs::RemplirCombo(TXebsSkinComboBox* combo,
                                                      const TJeuxCouleurs& jeu) {
  combo->Vider();
  // Stays at -1 when the set's name is not in liste_: the combo shows no choice, and JeuDuCombo
  // returns false for it.
  int choisi = -1;
  for (const TJeuxCouleurs& j : liste_) {
    const int i = combo->AjouterElement(j.Nom);
    if (j.Nom == jeu.Nom) choisi = i;
  }
  combo->SetItemIndex(choisi);
}

TXebsSkinComboBox* TFrameParametrePreferencesCouleurs::ComboDeNom(const std::string& nom) const {
  for (const TLigne& l : lignes_)
    if (DepuisQString(l.Combo->objectName()) == nom) return l.Combo;
  return nullptr;
}

bool TFrameParametrePreferencesCouleurs::JeuDuCombo(const TXebsSkinComboBox* combo,
                                                    TJeuxCouleurs& jeu) const {
  const int i = combo->ItemIndex();
  if (i < 0 || i >= static_cast<int>(liste_.size())) return false;
  jeu = liste_[static_cast<std::size_t>(i)];
  return true;
}

void TFrameParametrePreferencesCouleurs::ClicRadio(QRadioButton* radio) {
  for (const TLigne& l : lignes_)
    if (l.Radio == radio) {
      // A combo that already has the focus receives no FocusIn, hence the direct call to
      // EntreeCombo after it.
      l.Combo->setFocus();
      EntreeCombo(l.Combo);
    }
}

void TFrameParametrePreferencesCouleurs::EntreeCombo(TXebsSkinComboBox* combo) {
  for (const TLigne& l : lignes_)
    if (l.Combo == combo) l.Radio->setChecked(true);
  TJeuxCouleurs jeu;
  if (JeuDuCombo(combo, jeu)) Apercevoir(jeu);
}

// A group's set is given without imposing it. The windows' set is changed in the settings window
// if the name differs, with bit 2 raised in Changements; without that window it is just previewed.
void TFrameParametrePreferencesCouleurs::ChangementCombo(TXebsSkinComboBox* combo) {
  TJeuxCouleurs jeu;
  if (!JeuDuCombo(combo, jeu)) return;
  const std::string nom = DepuisQString(combo->objectName());
  if (nom != NomFenetres) {
    if (Couleurs::Services.DonnerJeuxCouleurs) Couleurs::Services.DonnerJeuxCouleurs(nom, jeu, false);
  } else if (TFicheParametresPrincipale* f = Fenetre(); f && f->JeuxCouleursFenetres.Nom != jeu.Nom) {
    f->JeuxCouleursFenetres = jeu;
    f->Changements |= 2;
  }
  Memoriser();
  Apercevoir(jeu);
}

void TFrameParametrePreferencesCouleurs::CheckBoxGrisClick() {
  const bool gris = CheckBoxGris->isChecked();
  // Comes before Memoriser, which asks Services.NiveauxDeGris for the value to store.
  if (Couleurs::Services.DefinirNiveauxDeGris) Couleurs::Services.DefinirNiveauxDeGris(gris);
  PanelContainer->setEnabled(!gris);
  if (gris) {
    Apercevoir(XeConstantes::JeuCouleurs(IndiceSouris));
    const TJeuxCouleurs ardoise = XeConstantes::JeuCouleurs(IndiceArdoise);
    // The grey mode brings its own set for the windows. Their combo is refilled to match, and bit
    // 2 is raised just when the set really differs.
    if (TFicheParametresPrincipale* f = Fenetre(); f && f->JeuxCouleursFenetres.Nom != ardoise.Nom) {
      f->JeuxCouleursFenetres = ardoise;
      f->Changements |= 2;
      if (TXebsSkinComboBox* c = ComboDeNom(NomFenetres)) RemplirCombo(c, ardoise);
    }
    Memoriser();
    return;
  }
  Memoriser();
  for (const TLigne& l : lignes_)
    if (l.Radio->isChecked()) {
      TJeuxCouleurs jeu;
      if (JeuDuCombo(l.Combo, jeu)) Apercevoir(jeu);
      return;
    }
  // No row is ticked, so there is no set to preview.
  delete apercu_;
  apercu_ = nullptr;
}

// Gives the groups their sets at start back, imposed so that it also works in grey mode. The
// windows' set is not touched.
void TFrameParametrePreferencesCouleurs::ButtonCouleursParDefautClick() {
  if (!Couleurs::Services.GroupesDeTravail || !Couleurs::Services.DonnerJeuxCouleurs) return;
  for (const Couleurs::TGroupeCouleurs& g : Couleurs::Services.GroupesDeTravail()) {
    const auto defaut =
        std::find_if(liste_.begin(), liste_.end(),
                     [&](const TJeuxCouleurs& j) { return j.Nom == g.JeuParDefaut; });
    // A group whose default name is not a built-in set keeps its colours.
    if (defaut == liste_.end()) continue;
    Couleurs::Services.DonnerJeuxCouleurs(g.Code, *defaut, true);
    // A hidden group has no combo, though its set has been changed as well.
    if (TXebsSkinComboBox* c = ComboDeNom(g.Code)) RemplirCombo(c, *defaut);
  }
  Memoriser();
}

// The set of a TFrameDemoCouleurs is const, so another set needs a new preview. Deleting null on
// the first call does nothing.
void TFrameParametrePreferencesCouleurs::Apercevoir(const TJeuxCouleurs& jeu) {
  delete apercu_;
  apercu_ = new TFrameDemoCouleurs(PanelDemo, jeu);
  apercu_->setGeometry(0, 0, PanelDemo->width(), PanelDemo->height());
  // A child added to a parent already on screen stays hidden until it is shown.
  apercu_->show();
  LabelNomCouleur->setText(VersQString(Traduire("FrameParametrePreferencesCouleursNomCouleur") +
                                       " " + jeu.Nom));
}

namespace FrameParametrePreferencesCouleurs {

void Initialiser() {
  Traduction::AjouterTextes(TextesFrameParametrePreferencesCouleurs);
  Crochets::Declarer("FrameParametrePreferencesCouleurs::Services", "zem_calendar_ecrans", Services,
                     {ZEM_CROCHET(TServicesCouleurs, GroupesDeTravail, "PagesParametresZEM"),
                      ZEM_CROCHET(TServicesCouleurs, NiveauxDeGris, "PagesParametresZEM"),
                      ZEM_CROCHET(TServicesCouleurs, DefinirNiveauxDeGris, "PagesParametresZEM"),
                      ZEM_CROCHET(TServicesCouleurs, DonnerJeuxCouleurs, "PagesParametresZEM")});
  // Annuler gives the work groups their colours and the grey mode back.
  FicParametre::EnregistrerRestauration([] {
    // The outer function takes the snapshot when it is called; the one it returns works on its own
    // copies, which later changes on the page cannot reach.
    const std::vector<TGroupeCouleurs> groupes =
        Services.GroupesDeTravail ? Services.GroupesDeTravail() : std::vector<TGroupeCouleurs>{};
    const bool gris = Services.NiveauxDeGris && Services.NiveauxDeGris();
    // Taken from the skin, which has the set in force, whereas the settings window holds the one
    // being chosen.
    const TXebsSkinData* habillage = Habillage(1);
    const std::string fenetres = habillage ? habillage->SkinJeuxCouleurs().Nom : std::string();
    return std::function<void()>([groupes, gris, fenetres] {
      if (groupes.empty()) return;
      if (Services.DonnerJeuxCouleurs)
        for (const TGroupeCouleurs& g : groupes) Services.DonnerJeuxCouleurs(g.Code, g.Jeu, true);
      if (Services.DefinirNiveauxDeGris) Services.DefinirNiveauxDeGris(gris);
      // Last, so that the stored values follow the colours just given back.
      MemoriserCouleurs(fenetres);
    });
  });
  FicParametre::EnregistrerOnglet(
      {"PREF", "COULEURS", "FicParametrePreferencesCouleurs", 6,
       [](QWidget* owner) { return new TFrameParametrePreferencesCouleurs(owner); }, -1, {}});
}

// Drops the installed functions with whatever they captured; saving and restoring then return at
// once, as GroupesDeTravail is empty.
void Finaliser() { Services = {}; }

}  // namespace FrameParametrePreferencesCouleurs
}  // namespace zem
