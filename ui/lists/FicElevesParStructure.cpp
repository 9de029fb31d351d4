/*
 * Edits two default head counts in a modal dialog and stores the ones that differ from the current
 * values. ModifierEffectifsParDefaut builds the dialog around the frame, whose ChargerRessource
 * creates the labels and the number fields; on OK both values go to AppliquerEffectifsParDefaut,
 * which filters and writes them. Initialiser registers the texts that the title and labels look up
 * by key.
 */
#include "ui/lists/FicElevesParStructure.h"

#include "framework/Traduction.h"
#include "ui/controls/ChaineQt.h"
#include "ui/groups/WinAffPrevisionElevesParStructure.h"
#include "ui/skin/XeBoiteDeDialogue.h"

namespace zem {

namespace {

const Traduction::TTexte TextesElevesParStructure[] = {
    {"FicElevesParStructureTitre", "Effectifs par défaut des structures"},
    {"FicElevesParStructureEffectifPourClasse", "Nombre d'élèves par classe :"},
    {"FicElevesParStructureEffectifReduit", "Nombre d'élèves par groupe réduit :"},
    {"FicElevesParStructureSaisissez",
     "Saisissez les effectifs proposés aux formations et aux matières qui n'ont pas "
     "d'effectif saisi."},
};

QLabel* Libelle(QWidget* parent, const char* nom, const char* cle, const QRect& r) {
  auto* l = new QLabel(VersQString(Traduire(cle)), parent);
  l->setObjectName(VersQString(nom));
  l->setGeometry(r);
  return l;
}

// The field is bounded to 0..999. Zero can be typed, and AppliquerEffectifsParDefaut then reads it
// as "leave this default alone".
TXebsSkinSpinEdit* Nombre(QWidget* parent, const char* nom, std::int32_t valeur, const QRect& r) {
  auto* e = new TXebsSkinSpinEdit(parent);
  e->setObjectName(VersQString(nom));
  e->SetMinValue(0);
  e->SetMaxValue(999);
  e->SetValue(valeur);
  e->setGeometry(r);
  return e;
}

}  // namespace

TFrameElevesParStructure::TFrameElevesParStructure(QWidget* parent) : TXeSkinFrame(parent) {}

// The fields start from the defaults in force, so OK on untouched fields sends the same numbers
// back and nothing is written.
bool TFrameElevesParStructure::ChargerRessource() {
  resize(360, 120);
  namespace E = WinAffPrevisionElevesParStructure;
  LabelMessage = Libelle(Contenu(), "LabelMessage", "FicElevesParStructureSaisissez",
                         QRect(10, 8, 340, 36));
  LabelMessage->setWordWrap(true);
  LabelEffectifClasse = Libelle(Contenu(), "LabelEffectifClasse",
                                "FicElevesParStructureEffectifPourClasse", QRect(10, 54, 250, 22));
  EditEffectifClasse =
      Nombre(Contenu(), "EditEffectifClasse", E::EffectifParClasseParDefaut(), QRect(270, 54, 70, 22));
  LabelEffectifReduit = Libelle(Contenu(), "LabelEffectifReduit",
                                "FicElevesParStructureEffectifReduit", QRect(10, 86, 250, 22));
  EditEffectifReduit =
      Nombre(Contenu(), "EditEffectifReduit", E::EffectifParGroupeParDefaut(), QRect(270, 86, 70, 22));
  return true;
}

namespace FicElevesParStructure {

bool AppliquerEffectifsParDefaut(std::int32_t classe, std::int32_t reduit) {
  namespace E = WinAffPrevisionElevesParStructure;
  bool change = false;
  if (classe != 0 && classe != E::EffectifParClasseParDefaut())
    change = E::ChangerEffectifParClasseParDefaut(classe);
  // The call stands before the || so that it runs even when the class size has already changed;
  // the reverse order would skip it. With defaults 30 and 15, entering 28 and 12 makes both calls,
  // and one success is enough to return true.
  if (reduit != 0 && reduit != E::EffectifParGroupeParDefaut())
    change = E::ChangerEffectifParGroupeParDefaut(reduit) || change;
  return change;
}

bool ModifierEffectifsParDefaut() {
  TXeSkinBoiteDeDialogue d(nullptr, {XeBCancel, XeBOK}, Traduire("FicElevesParStructureTitre"),
                           TXeSkinBoiteDeDialogue::FabriqueDe<TFrameElevesParStructure>(), nullptr);
  d.AjusterTailleAuCadre();
  auto* cadre = dynamic_cast<TFrameElevesParStructure*>(d.Cadre());
  // A frame of another type gives false without opening the dialog, and a result other than 1
  // discards what was typed.
  if (!cadre || d.Executer() != 1) return false;
  // Read while d still exists, since the frame was obtained from it.
  return AppliquerEffectifsParDefaut(cadre->EditEffectifClasse->Value(),
                                     cadre->EditEffectifReduit->Value());
}

void Initialiser() {
  Traduction::AjouterTextes(TextesElevesParStructure);
}

}  // namespace FicElevesParStructure
}  // namespace zem
