/*
 * Asks for the headcount of an alignment of classes, either class by class or as one figure, and
 * stores it once the dialog is accepted. SaisirEffectifStructureClasse creates the dialog, has the
 * frame filled by Initialiser, sizes the window and calls Valider on acceptance. Classes ties each
 * service to its label and its field, and the total, the layout and the final reading all go
 * through it. The radio buttons decide which fields are enabled and which ones Valider reads.
 */
#include "forecast/ui/FicEffectifStructureClassePrev.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinAffStructurePrev.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMatiere.h"
#include "ui/controls/ChaineQt.h"
#include "ui/skin/XeBoiteDeDialogue.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XebsSkinEdit.h"

namespace zem {

namespace {

namespace Str = WinStructureClassePrev;
namespace SCP = WinServiceClassePrev;
using Traduction::Traduire;

const Traduction::TTexte TextesEffectifStructure[] = {
    {"FicEffectifStructureClassePrevTitre", "Effectif d'un alignement de classe - %s %s"},
    {"FicEffectifStructureClassePrevSaisieParClasse", "Saisie de l'effectif classe par classe"},
    {"FicEffectifStructureClassePrevSaisieGlobale", "Saisie globale de l'effectif"},
    {"FicEffectifStructureClassePrevEffectifAlignement", "Effectif de l'alignement %s :"},
    {"FicEffectifStructureClassePrevClasse", "Classe %s"},
    {"FicEffectifStructureClassePrevTotal", "Soit un effectif total de %d pour l'alignement"},
};

// A lenient reading for the running total: an empty text or one with a character other than a
// digit, such as "12a", counts as 0. The cap is applied at each digit, so a long entry can't
// overflow: "1234567" gives 999999. Valider uses a stricter reading that can refuse the text.
std::int32_t ValeurSaisie(const TXebsSkinEdit* e) {
  const std::string t = e->Text();
  std::int32_t v = 0;
  for (const char c : t) {
    if (c < '0' || c > '9') return 0;
    v = std::min(v * 10 + (c - '0'), 999999);
  }
  return v;
}

}  // namespace

TFrameEffectifStructureClassePrev::TFrameEffectifStructureClassePrev(QWidget* parent)
    : TXeSkinFrame(parent) {}

// Meant to run once per frame: it appends to Classes and creates the widgets without clearing
// earlier ones. The content panel is their parent and owns them, so Classes holds plain pointers.
void TFrameEffectifStructureClassePrev::Initialiser(std::uint32_t structure) {
  Structure = structure;
  QWidget* c = Contenu();
  WinRelationStructureServiceClassePrev::ParcourirServicesDeStructure(structure, [&] {
    TEffectifParClassePrev e;
    // The service number and its headcount are read from the current record, so both have to be
    // taken inside this walk.
    e.Service = SCP::Unite().NumeroCourant();
    e.Libelle = new QLabel(
        VersQString(Traduction::TraduireFormat("FicEffectifStructureClassePrevClasse",
                                               SCP::NomClassePrevServiceClassePrev(e.Service))),
        c);
    e.Saisie = new TXebsSkinEdit(c);
    e.Saisie->setObjectName(QStringLiteral("SaisieEffectif"));
    e.Saisie->setAlignment(Qt::AlignRight);
    // The stored headcount is set before the signal is connected, so filling the fields doesn't
    // recompute the total each time.
    e.Saisie->SetText(std::to_string(SCP::Unite().ValeurCourante(&TServiceClassePrev::Effectif)));
    QObject::connect(e.Saisie, &QLineEdit::textChanged, this, [this] { AfficherTotal(); });
    QObject::connect(e.Saisie, &QLineEdit::returnPressed, this,
                     [this] { focusNextChild(); });
    Classes.push_back(e);
    return false;
  });
  // Sorts by the label as shown, in locale order. The layout and the joined class names below
  // follow this order, and equal labels stay in the order of the walk.
  std::stable_sort(Classes.begin(), Classes.end(), [](const auto& a, const auto& b) {
    return ComparerTexteLocale(DepuisQString(a.Libelle->text()), DepuisQString(b.Libelle->text()), true) < 0;
  });
  RBParClasse = new TXeSkinRadioButton(c);
  RBParClasse->setObjectName(QStringLiteral("RBParClasse"));
  RBParClasse->SetCaption(Traduire("FicEffectifStructureClassePrevSaisieParClasse"));
  RBGlobal = new TXeSkinRadioButton(c);
  RBGlobal->setObjectName(QStringLiteral("RBGlobal"));
  RBGlobal->SetCaption(Traduire("FicEffectifStructureClassePrevSaisieGlobale"));
  RBParClasse->OnClick = RBGlobal->OnClick = [this](TXeCustomCBRB&) { AppliquerMode(); };
  std::string noms;
  // Joins the names with commas and no space, as in "6A,6B", for the label of the global field.
  for (const auto& e : Classes) {
    if (!noms.empty()) noms += ",";
    noms += SCP::NomClassePrevServiceClassePrev(e.Service);
  }
  LabelEffectifParClasse = new QLabel(c);
  LabelEffectifParClasse->setObjectName(QStringLiteral("LabelEffectifParClasse"));
  LabelEffectifGlobal = new QLabel(
      VersQString(Traduction::TraduireFormat("FicEffectifStructureClassePrevEffectifAlignement", noms)),
      c);
  LabelEffectifGlobal->setObjectName(QStringLiteral("LabelEffectifGlobal"));
  EditGlobal = new TXebsSkinEdit(c);
  EditGlobal->setObjectName(QStringLiteral("EditGlobal"));
  EditGlobal->setAlignment(Qt::AlignRight);
  // The global field starts from the calculated headcount, even when the frame opens in class by
  // class mode.
  EditGlobal->SetText(std::to_string(Str::EffectifCalculeStructureClassePrev(structure)));
  QObject::connect(EditGlobal, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  // The total's text has to be set before Disposer, which sizes the label from it.
  AfficherTotal();
  Disposer();
  // A stored headcount of -1 opens the class by class mode; any other value, 0 included, opens the
  // global one.
  const bool parClasse = Str::EffectifStructureClassePrev(structure) == -1;
  RBParClasse->SetChecked(parClasse);
  RBGlobal->SetChecked(!parClasse);
  // Called outright, so the enabled fields match the buttons whether or not SetChecked runs
  // OnClick.
  AppliquerMode();
  Dimensionner();
}

std::int32_t TFrameEffectifStructureClassePrev::Total() const {
  std::int32_t total = 0;
  // Fields reading "24", "x" and "18" give 42, since the unreadable one adds 0.
  for (const auto& e : Classes) total += ValeurSaisie(e.Saisie);
  return total;
}

void TFrameEffectifStructureClassePrev::AfficherTotal() {
  if (LabelEffectifParClasse)
    LabelEffectifParClasse->setText(
        VersQString(Traduction::TraduireFormat("FicEffectifStructureClassePrevTotal", Total())));
}

// Fields of the other mode are disabled but keep their text, so going back to that mode finds the
// entries again.
void TFrameEffectifStructureClassePrev::AppliquerMode() {
  const bool global = RBGlobal->Checked();
  EditGlobal->setEnabled(global);
  for (auto& e : Classes) e.Saisie->setEnabled(!global);
}

// Places the widgets from top to bottom, y being the top of the next one. The widest class label
// sets a common width, so the fields line up in one column.
void TFrameEffectifStructureClassePrev::Disposer() {
  const auto hauteur = [](QWidget* w) { return w->sizeHint().height(); };
  int largeurLibelles = 0;
  for (const auto& e : Classes)
    largeurLibelles = std::max(largeurLibelles, QFontMetrics(e.Libelle->font()).horizontalAdvance(
                                                    e.Libelle->text()));
  RBParClasse->setGeometry(4, 5, 300, hauteur(RBParClasse));
  int y = RBParClasse->height() + 10;
  for (auto& e : Classes) {
    e.Libelle->setGeometry(54, y, largeurLibelles, hauteur(e.Libelle));
    // The 59 is the labels' left edge of 54 plus a gap of 5: with a widest label of 60, the fields
    // start at 119.
    e.Saisie->setGeometry(largeurLibelles + 59, y, 30, 17);
    // The taller of label and field sets the step: a label 15 high beside a field of 17 moves y by
    // 22.
    y += std::max(e.Libelle->height(), 17) + 5;
  }
  LabelEffectifParClasse->adjustSize();
  LabelEffectifParClasse->move(8, y);
  y += LabelEffectifParClasse->height() + 10;
  RBGlobal->setGeometry(4, y, 300, hauteur(RBGlobal));
  y += RBGlobal->height() + 5;
  LabelEffectifGlobal->adjustSize();
  LabelEffectifGlobal->move(54, y);
  EditGlobal->setGeometry(LabelEffectifGlobal->x() + LabelEffectifGlobal->width() + 5, y, 30, 17);
}

void TFrameEffectifStructureClassePrev::Dimensionner() {
  int droite = 0, bas = 0;
  // Direct children alone are measured because a deeper widget's position is relative to its own
  // parent. Disposer must have placed them first.
  for (const QWidget* w : Contenu()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    droite = std::max(droite, w->x() + w->width());
    bas = std::max(bas, w->y() + w->height());
  }
  // Adds a margin of 8, then keeps the size within bounds: a right edge at 350 gives 358, raised
  // to 400, and a bottom at 650 gives 658, lowered to 600.
  resize(std::clamp(droite + 8, 400, 700), std::clamp(bas + 8, 200, 600));
}

// Reads the fields of the chosen mode, so a bad entry left in the other mode doesn't block. Every
// value is read before anything is stored: a refusal on the third class leaves the first two
// unwritten.
bool TFrameEffectifStructureClassePrev::Valider() {
  const bool global = RBGlobal->Checked();
  std::int32_t effectifGlobal = 0;
  std::vector<std::pair<std::uint32_t, std::int32_t>> parService;
  if (global) {
    const auto v = WinAffStructurePrev::LireEffectifSaisi(EditGlobal->Text());
    if (!v) return false;
    effectifGlobal = *v;
  } else {
    for (const auto& e : Classes) {
      const auto v = WinAffStructurePrev::LireEffectifSaisi(e.Saisie->Text());
      if (!v) return false;
      parService.emplace_back(e.Service, *v);
    }
  }
  // The flag tells which value counts: in global mode the list by service is empty, and in class
  // by class mode the global figure is 0.
  return WinAffStructurePrev::EnregistrerEffectifStructureClasse(Structure, global, effectifGlobal,
                                                                 parService);
}

namespace FicEffectifStructureClassePrev {

bool SaisirEffectifStructureClasse(std::uint32_t structure) {
  // The title takes its subject from the alignment's first service, while its discipline comes
  // from the structure itself.
  const std::uint32_t service =
      WinRelationStructureServiceClassePrev::PremierServiceDeStructure(structure);
  const std::string titre = Traduction::TraduireFormat(
      "FicEffectifStructureClassePrevTitre",
      WinMatiere::LibelleMatiere(SCP::Unite().Valeur(service, &TServiceClassePrev::Matiere)),
      WinDiscipline::NomDiscipline(Str::DisciplineStructureClassePrev(structure)));
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, titre,
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameEffectifStructureClassePrev>(),
                           nullptr);
  auto* cadre = dynamic_cast<TFrameEffectifStructureClassePrev*>(d.Cadre());
  if (!cadre) return false;
  cadre->Initialiser(structure);
  // Comes after Initialiser, which gives the frame its size from the fields it has just created.
  d.AjusterTailleAuCadre();
  // A value refused keeps the dialog's answer from storing anything.
  return d.Executer() == 1 && cadre->Valider();
}

void Initialiser() { Traduction::AjouterTextes(TextesEffectifStructure); }

}  // namespace FicEffectifStructureClassePrev
}  // namespace zem
