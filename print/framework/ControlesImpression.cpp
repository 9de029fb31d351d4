/*
 * Builds the controls used in the print windows, translates and fills them, and ties them to the
 * settings they edit. Builders place a control and may attach a translation key, which Traduire
 * later turns into its caption. Handlers write the user's choices through callbacks or into
 * WinPrUtl and the printer, while the Montrer routines carry the settings back to the screen.
 * Margins are held by TEditionMarges, which checks each side against the opposite one. Controls
 * must exist before Traduire runs, and a copies list must be filled by PreparerCopies before
 * MontrerCopies selects in it.
 */
#include "print/framework/ControlesImpression.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/ecrans/FicParametre.h"
#include "calendar/ecrans/FicParametreEtablissementHoraires.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "print/framework/FicPParm.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinGroupBox.h"
#include "ui/skin/XebsSkinButton.h"
#include "ui/skin/XebsSkinComboBox.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem::ControlesImpression {

namespace {
// The key is stored as a dynamic property of the widget. A null key stores nothing, which is how
// Traduire knows to leave a control alone.
void Cle(QWidget* w, const char* cle) {
  if (cle) w->setProperty("cle", VersQString(cle));
}
}  // namespace

TXeSkinGroupBox* Groupe(QWidget* parent, const char* nom, const char* cle, int x, int y, int l,
                        int h) {
  auto* g = new TXeSkinGroupBox(parent);
  g->setObjectName(VersQString(nom));
  Cle(g, cle);
  g->setGeometry(x, y, l, h);
  return g;
}

TXeSkinCheckBox* Case(QWidget* parent, const char* nom, const char* cle, const char* legende, int x,
                      int y, int l) {
  auto* c = new TXeSkinCheckBox(parent);
  c->setObjectName(VersQString(nom));
  c->SetCaption(legende);
  Cle(c, cle);
  c->setGeometry(x, y, l, 20);
  return c;
}

TXeRadioButton* Radio(QWidget* parent, const char* nom, const char* cle, const char* legende, int x,
                      int y, int l) {
  auto* r = new TXeRadioButton(parent);
  r->setObjectName(VersQString(nom));
  r->SetCaption(legende);
  Cle(r, cle);
  r->setGeometry(x, y, l, 20);
  return r;
}

TXebsSkinComboBox* Liste(QWidget* parent, const char* nom, int x, int y, int l) {
  auto* c = new TXebsSkinComboBox(parent);
  c->setObjectName(VersQString(nom));
  c->setGeometry(x, y, l, 22);
  return c;
}

QLabel* Etiquette(QWidget* parent, const char* nom, const char* cle, const char* texte, int x,
                  int y, int l) {
  auto* e = new QLabel(VersQString(texte), parent);
  if (nom) e->setObjectName(VersQString(nom));
  Cle(e, cle);
  e->setGeometry(x, y, l, 20);
  return e;
}

// The button gets a size but no place, so the caller must move it.
TXebsSkinButton* Bouton(QWidget* parent, const char* nom, const char* cle, const char* texte,
                        int resultat) {
  auto* b = new TXebsSkinButton(parent);
  b->setObjectName(VersQString(nom));
  Cle(b, cle);
  b->SetCaption(texte);
  b->ModalResult = resultat;
  b->resize(110, 25);
  return b;
}

// The mask holds one digit on either side of the comma, which matches the range 0 to 99 of
// TexteMillimetres.
TXebsSkinMaskEdit* EditionMillimetres(QWidget* parent, const char* nom, int x, int y) {
  auto* e = new TXebsSkinMaskEdit(parent);
  e->setObjectName(VersQString(nom));
  e->SetEditMask("!9,9;0;0");
  e->setGeometry(x, y, 40, 22);
  return e;
}

// Covers all descendants of the root, not the root itself. Controls without a key, such as the
// printer name or the day boxes, keep the text given by other routines. Calling it again replaces
// captions without harm, as the key stays on the widget.
void Traduire(QWidget* racine) {
  for (QWidget* w : racine->findChildren<QWidget*>()) {
    const QVariant cle = w->property("cle");
    if (!cle.isValid()) continue;
    const std::string t = Traduction::Traduire(DepuisQString(cle.toString()));
    // A group caption gets a blank on both sides. Check boxes and radio buttons are caught
    // together through their common base.
    if (auto* g = qobject_cast<TXeSkinGroupBox*>(w))
      g->SetCaption(" " + t + " ");
    else if (auto* c = dynamic_cast<TXeCustomCBRB*>(w))
      c->SetCaption(t);
    else if (auto* b = qobject_cast<TXebsSkinButton*>(w))
      b->SetCaption(t);
    else if (auto* l = qobject_cast<QLabel*>(w))
      l->setText(VersQString(t));
  }
}

// 47 gives "4,7" and 5 gives "0,5". Values out of range are brought to the nearest bound, so 120
// gives "9,9" and -3 gives "0,0".
std::string TexteMillimetres(std::int32_t mm) {
  mm = std::clamp(mm, 0, 99);
  return std::to_string(mm / 10) + "," + std::to_string(mm % 10);
}

// The reverse of TexteMillimetres: "4,7" loses its comma and gives 47. An empty text, or one with
// anything but digits left, gives 0, and std::stoi is never handed text it cannot parse.
std::int32_t LireMillimetres(const std::string& texte) {
  std::string t;
  for (const char c : texte)
    if (c != ',') t += c;
  t = FicPParm::BlancsEnZeros(t);
  if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoi(t);
}

// Reads the displayed text rather than the plain one, so that a position left unfilled in the mask
// can keep its place and the other digit its weight.
std::int32_t ValeurMillimetres(const TXebsSkinMaskEdit& edit) {
  return LireMillimetres(DepuisQString(edit.displayText()));
}

// The field is given as a function returning a reference, called at each click and each load, so
// the box follows the settings block in use at that moment. With `inverse`, a ticked box stands
// for 0 and an unticked one for 1. Without a field the box is created but not bound, and both
// loading routines pass over it.
TXeSkinCheckBox* TCasesLiees::Case(QWidget* parent, const char* nom, const char* cle,
                                   const char* legende, std::function<std::uint8_t&()> champ,
                                   bool inverse, int x, int y, int l) {
  TXeSkinCheckBox* c = ControlesImpression::Case(parent, nom, cle, legende, x, y, l);
  if (champ) {
    liaisons_.push_back({c, champ, inverse});
    // The handler holds its own copies of the field function and of `inverse`, so it does not
    // depend on the list of bindings.
    c->OnClick = [champ, inverse](TXeCustomCBRB& s) { champ() = (s.Checked() != inverse) ? 1 : 0; };
  }
  return c;
}

// Loads just the boxes named by the caller, through the ordinary SetChecked. A box that was never
// bound is left as it is.
void TCasesLiees::Charger(std::initializer_list<TXeSkinCheckBox*> cases) const {
  for (TXeSkinCheckBox* c : cases)
    for (const TLiaison& l : liaisons_) {
      if (l.Case != c) continue;
      const std::uint8_t v = l.Champ();
      c->SetChecked(l.Inverse ? v == 0 : v != 0);
    }
}

// Takes all the bound boxes and uses the silent setter, for a load that must not set off the click
// handlers.
void TCasesLiees::ChargerSansNotification() const {
  for (const TLiaison& l : liaisons_) {
    const std::uint8_t v = l.Champ();
    l.Case->SetCheckedSansNotification(l.Inverse ? v == 0 : v != 0);
  }
}

// The fixed labels and the button start empty and get their text from Traduire. The two labels
// showing the printer and the paper have no key and are filled by MontrerImprimante. The copies
// list is filled here, but its selection waits for MontrerCopies.
TBandeImprimante BandeImprimante(QWidget* parent, const TClesBandeImprimante& cles) {
  TBandeImprimante b;
  Etiquette(parent, "LabelImprimante", cles.Imprimante, "", 8, 6, 90);
  b.LabelImprimante1 = Etiquette(parent, "LabelImprimante1", nullptr, "", 100, 6, 200);
  Etiquette(parent, "LabelFormat", cles.Format, "", 8, 28, 90);
  b.LabelFormat1 = Etiquette(parent, "LabelFormat1", nullptr, "", 100, 28, 200);
  b.BtnConfigurer = Bouton(parent, "BtnConfigurer", cles.Configurer, "", 0);
  b.BtnConfigurer->move(300, 3);
  Etiquette(parent, "LabelNombreCopie", cles.Copies, "", 420, 6, 130);
  b.ComboBoxNumCopies = Liste(parent, "ComboBoxNumCopies", 560, 4, 60);
  PreparerCopies(*b.ComboBoxNumCopies);
  return b;
}

TXebsSkinEdit* EditionTexte(QWidget* parent, const char* nom, int longueur,
                            std::function<ShortString<255>&()> champ, int x, int y, int l) {
  auto* e = new TXebsSkinEdit(parent);
  e->setObjectName(VersQString(nom));
  e->setGeometry(x, y, l, 22);
  e->SetMaxLength(longueur);
  // The text is cut to 255 characters, the capacity of the ShortString, whatever `longueur` allows
  // in the edit.
  e->OnChange = [champ](TXebsSkinEdit& s) { champ().Assigner(s.Text().substr(0, 255)); };
  return e;
}

// Shows a text without writing it back to the field. The handler is set aside during SetText, and
// the explicit nullptr is needed because a moved-from std::function has no guaranteed state.
void MontrerTexte(TXebsSkinEdit& edition, const std::string& texte) {
  auto change = std::move(edition.OnChange);
  edition.OnChange = nullptr;
  edition.SetText(texte);
  edition.OnChange = std::move(change);
}

// A printer index outside the list shows an empty name. With a null `papier`, the paper format is
// not asked for.
void MontrerImprimante(QLabel& nom, QLabel* papier) {
  TZemPrinter& p = ZemPrinter();
  const std::vector<std::string>& imprimantes = p.GetPrinters();
  const int i = p.GetPrinterIndex();
  nom.setText(i >= 0 && static_cast<std::size_t>(i) < imprimantes.size()
                  ? VersQString(imprimantes[static_cast<std::size_t>(i)])
                  : QString());
  if (!papier) return;
  int l = 0, h = 0;
  std::string format;
  p.RecupereFormatPapier(l, h, format);
  papier->setText(VersQString(format));
}

void ModifierHorairesImpression() {
  const bool avant = FicParametreEtablissementHoraires::HorairesImprimees;
  FicParametreEtablissementHoraires::HorairesImprimees = true;
  // The destructor puts back the former value, not simply false, once the parameters window has
  // returned or if it throws.
  struct TRetour {
    bool v;
    ~TRetour() { FicParametreEtablissementHoraires::HorairesImprimees = v; }
  } retour{avant};
  FicParametre::AfficherParametres(false, "ETAB", "HORAIRES");
}

// Days are numbered 1 to 7 for the callback, while the array starts at 0. Boxes are 88 apart and
// 86 wide, so the third one starts at x + 176. Their captions stay empty until MontrerJours.
TCasesJours CasesJours(QWidget* parent, int x, int y, std::function<void(int, bool)> clic) {
  const char* noms[] = {"LundiPlanning",    "MardiPlanning",  "MercrediPlanning", "JeudiPlanning",
                        "VendrediPlanning", "SamediPlanning", "DimanchePlanning"};
  TCasesJours jours{};
  for (int d = 1; d <= 7; ++d) {
    TXeSkinCheckBox* j = Case(parent, noms[d - 1], nullptr, "", x + (d - 1) * 88, y, 86);
    jours[static_cast<std::size_t>(d - 1)] = j;
    j->OnClick = [clic, d](TXeCustomCBRB& s) { clic(d, s.Checked()); };
  }
  return jours;
}

// The day's setting and its box are brought into line with the working days of the base. The byte
// is asked for by day 1 to 7, but the day name and JoursOuvres by 0 to 6.
void MontrerJours(const TCasesJours& jours, const std::function<std::uint8_t&(int)>& octet) {
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  for (int d = 1; d <= 7; ++d) {
    std::string nom;
    WinJoursOuvres::NomDuJour(d - 1, true, nom);
    TXeSkinCheckBox* j = jours[static_cast<std::size_t>(d - 1)];
    j->SetCaption(nom);
    const bool ouvre = b.JoursOuvres[d - 1] != 0;
    j->setEnabled(ouvre);
    // A closed day is cleared in the setting itself, since its disabled box could no longer be
    // unticked by the user.
    if (!ouvre) octet(d) = 0;
    j->SetCheckedSansNotification(ouvre && octet(d) != 0);
  }
}

int NombreJoursCoches(const TCasesJours& jours) {
  return static_cast<int>(std::count_if(jours.begin(), jours.end(),
                                        [](const TXeSkinCheckBox* j) { return j->Checked(); }));
}

// Each caption receives its count of resources, and a choice with none is disabled. The choice
// retained goes to WinPrUtl and is also returned, because it may differ from the one asked for.
std::uint8_t MontrerChoixDonnees(const std::array<TXeRadioButton*, 3>& radios,
                                 const std::array<const char*, 3>& cles, std::uint8_t choix) {
  bool vide[3];
  for (std::uint8_t i = 0; i < 3; ++i) {
    const std::int32_t n = WinPrUtl::NombreRessourcesAImprimer(i);
    vide[i] = n == 0;
    radios[i]->SetCaption(Traduction::Traduire(cles[i]) + " (" + std::to_string(n) + ")");
    radios[i]->setEnabled(!vide[i]);
  }
  // An unknown choice becomes 0, then empty choices are skipped going forward. With counts 0, 0
  // and 12, choice 0 ends on 2. The search stops at 2 whatever its count, so the index stays
  // valid.
  if (choix > 2) choix = 0;
  while (choix < 2 && vide[choix]) ++choix;
  WinPrUtl::ChoixRessourcesImprimees = choix;
  radios[choix]->SetCheckedSansNotification(true);
  return choix;
}

// Swaps the vertical and horizontal pairs: top 10, bottom 20, left 30, right 40 become top 30,
// bottom 40, left 10, right 20. Doing it twice gives the first margins again.
TMarges Tourner(const TMarges& m) {
  return {.Haut = m.Gauche, .Bas = m.Droite, .Gauche = m.Haut, .Droite = m.Bas};
}

// Keeps the start at or before the end by moving the list the user did not touch. With 3 to 5
// shown, choosing 6 as the start writes (6, 6), and choosing 2 as the end writes (2, 2). The
// handlers hold references to both lists, so neither may be used after the other is destroyed.
// `ecrire` receives indexes, not the texts.
void LierPlage(TXebsSkinComboBox& debut, TXebsSkinComboBox& fin,
               std::function<void(int, int)> ecrire) {
  debut.OnChange = [&debut, &fin, ecrire](TXebsSkinComboBox&) {
    if (fin.ItemIndex() < debut.ItemIndex()) fin.SetItemIndex(debut.ItemIndex());
    ecrire(debut.ItemIndex(), fin.ItemIndex());
  };
  fin.OnChange = [&debut, &fin, ecrire](TXebsSkinComboBox&) {
    if (fin.ItemIndex() < debut.ItemIndex()) debut.SetItemIndex(fin.ItemIndex());
    ecrire(debut.ItemIndex(), fin.ItemIndex());
  };
}

// The wanted size may not fall below the minimum one, and the list just changed wins. With 10 and
// 8, choosing 6 as wanted brings the minimum to 6, while choosing 12 as minimum brings the wanted
// size to 12. Lists already filled are not filled again.
void LierTailles(TXebsSkinComboBox& souhaitee, TXebsSkinComboBox& minimale,
                 std::function<void(std::int32_t, std::int32_t)> ecrire) {
  for (TXebsSkinComboBox* b : {&souhaitee, &minimale}) {
    if (b->count() == 0)
      for (int n = 1; n <= 20; ++n) b->AjouterElement(std::to_string(n));
    const bool parSouhaitee = b == &souhaitee;
    b->OnChange = [&souhaitee, &minimale, ecrire, parSouhaitee](TXebsSkinComboBox&) {
      if (souhaitee.ItemIndex() < minimale.ItemIndex()) {
        if (parSouhaitee)
          minimale.SetItemIndex(souhaitee.ItemIndex());
        else
          souhaitee.SetItemIndex(minimale.ItemIndex());
      }
      // The items run from 1 to 20 in order, so a size is its index plus one.
      ecrire(souhaitee.ItemIndex() + 1, minimale.ItemIndex() + 1);
    };
  }
}

// Returns the font really selected, which may not be the one asked for. An empty name asks for
// Arial, a name not found falls back to the first font, and an empty list selects nothing and
// returns an empty text.
std::string RemplirPolices(TXebsSkinComboBox& liste, const std::string& police) {
  std::vector<std::string> polices = ZemPrinter().GetFonts();
  std::sort(polices.begin(), polices.end(), [](const std::string& a, const std::string& b) {
    return ComparerTexteLocale(a, b, true) < 0;
  });
  liste.Vider();
  for (const std::string& f : polices) liste.AjouterElement(f);
  const int i = liste.IndiceDe(police.empty() ? std::string("Arial") : police);
  liste.SetItemIndex(liste.count() > 0 ? std::max(i, 0) : -1);
  return liste.ItemIndex() >= 0 ? liste.Element(liste.ItemIndex()) : std::string();
}

void PreparerCopies(TXebsSkinComboBox& liste) {
  if (liste.count() == 0)
    for (int n = 1; n <= 100; ++n) liste.AjouterElement(std::to_string(n));
  liste.OnChange = [](TXebsSkinComboBox& b) {
    // With no selection the index is -1, which would give 0 copies, hence the floor of 1.
    WinPrUtl::NombreCopies = std::max(1, b.ItemIndex() + 1);
    ZemPrinter().SetCopies(WinPrUtl::NombreCopies);
  };
}

// The number is clamped before it serves as an index, to match the 100 items of the list: 0
// becomes 1 and 250 becomes 100. The printer is told here directly, without counting on the list's
// handler.
void MontrerCopies(TXebsSkinComboBox& liste) {
  WinPrUtl::NombreCopies = std::clamp(WinPrUtl::NombreCopies, 1, 100);
  liste.SetItemIndex(WinPrUtl::NombreCopies - 1);
  ZemPrinter().SetCopies(WinPrUtl::NombreCopies);
}

// Resets the shared canvas destination before a run, so that no e-mail output, image or box
// remains from an earlier one. Zoom goes with the preview. The full page setting and the zoom ban
// are changed for a preview and left untouched for the printer.
void Diriger(bool imprimante, bool pleinePage) {
  TZemCanvasDestination& d = ZemCanvasDestination();
  d.SetSurEmail(false);
  d.SetSurImprimante(imprimante);
  d.SetAvecZoom(!imprimante);
  if (!imprimante) d.SetPleinePage(pleinePage);
  d.SetImage(nullptr);
  d.SetBoite(std::nullopt);
  WinPrUtl::ContinuerApercu = true;
  if (!imprimante) WinPrUtl::ZoomApercuInterdit = false;
}

// The names follow the order of TCote, which also indexes the edits. The edits are created at 0, 0
// for the caller to place. Their handlers hold `this`, so this object must stay in place as long
// as the edits can lose the focus.
TEditionMarges::TEditionMarges(QWidget* parent, std::function<std::int32_t&(TCote)> champ,
                               std::function<std::int32_t(bool)> limite,
                               std::function<void(const TMarges&)> montrer)
    : champ_(std::move(champ)), limite_(std::move(limite)), montrer_(std::move(montrer)) {
  const char* noms[] = {"MaskEditHaut", "MaskEditBas", "MaskEditGauche", "MaskEditDroite"};
  for (int c = Haut; c <= Droite; ++c) {
    TXebsSkinMaskEdit* e = EditionMillimetres(parent, noms[c], 0, 0);
    editions_[static_cast<std::size_t>(c)] = e;
    e->OnExit = [this, c](TXebsSkinEdit&) { Appliquer(static_cast<TCote>(c)); };
  }
}

std::int32_t& TEditionMarges::Montree(TCote c) {
  switch (c) {
    case Haut:
      return montrees_.Haut;
    case Bas:
      return montrees_.Bas;
    case Gauche:
      return montrees_.Gauche;
    case Droite:
      break;
  }
  return montrees_.Droite;
}

// Checks one side when its edit is left, and cuts that side alone, never the opposite one. The
// value kept goes to the screen, to `montrees_` and to the setting, so the three agree before the
// caller is notified.
void TEditionMarges::Appliquer(TCote c) {
  static constexpr TCote opposes[] = {Bas, Haut, Droite, Gauche};
  TXebsSkinMaskEdit* e = editions_[c];
  const std::int32_t lu = ValeurMillimetres(*e);
  const std::int32_t opposee = Montree(opposes[c]);
  const std::int32_t limite = limite_(c == Haut || c == Bas);
  // With a limit of 50 and an opposite margin of 20, typing 40 gives 30. If the opposite margin
  // alone exceeds the limit, the result is 0 rather than a negative margin.
  const std::int32_t v = limite < lu + opposee ? std::max(limite - opposee, 0) : lu;
  if (v != lu) e->SetText(TexteMillimetres(v));
  Montree(c) = v;
  champ_(c) = v;
  montrer_(montrees_);
}

// All four texts are set first, since Appliquer reads its value from the edit. The settings thus
// pass through the same checks as typed values and may be written back reduced.
void TEditionMarges::Charger() {
  for (int c = Haut; c <= Droite; ++c)
    editions_[static_cast<std::size_t>(c)]->SetText(
        TexteMillimetres(champ_(static_cast<TCote>(c))));
  for (TCote c : {Haut, Bas, Gauche, Droite}) Appliquer(c);
}

// The four settings are copied before any is written, because Appliquer overwrites them one by
// one. `montrees_` takes the turned margins at once, so that each side is compared with its new
// opposite and not with the one before the turn.
void TEditionMarges::Tourner() {
  const TMarges m = ControlesImpression::Tourner({.Haut = champ_(Haut),
                                                  .Bas = champ_(Bas),
                                                  .Gauche = champ_(Gauche),
                                                  .Droite = champ_(Droite)});
  montrees_ = m;
  editions_[Haut]->SetText(TexteMillimetres(m.Haut));
  editions_[Bas]->SetText(TexteMillimetres(m.Bas));
  editions_[Gauche]->SetText(TexteMillimetres(m.Gauche));
  editions_[Droite]->SetText(TexteMillimetres(m.Droite));
  // The larger side goes first and so bears the cut. With a limit of 50, top 10 and bottom 60, the
  // bottom becomes 40 and the top keeps its 10. Starting with the top would bring it to 0.
  for (TCote c : m.Haut < m.Bas ? std::array{Bas, Haut} : std::array{Haut, Bas}) Appliquer(c);
  for (TCote c : m.Gauche < m.Droite ? std::array{Droite, Gauche} : std::array{Gauche, Droite})
    Appliquer(c);
}

}  // namespace zem::ControlesImpression
