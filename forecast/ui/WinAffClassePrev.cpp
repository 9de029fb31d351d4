/*
 * Keeps the rows of the planned-class list in memory and carries out the changes asked from that
 * list. A rebuild reads the table into rows, computes a key for each according to ModeTri, then
 * sorts them. Changes follow one path: write to the model, report the base as modified, rebuild or
 * re-sort the rows, then call Signaler so that the listener reads rows that are already up to
 * date. The selection holds class numbers and not positions, so a new sort leaves it valid.
 * Refused names are told to the user here, and callers also get the reason as a value.
 */
#include "forecast/ui/WinAffClassePrev.h"

#include <algorithm>
#include <memory>

#include "app/noyau/WinAffichage.h"
#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinNiveau.h"
#include "framework/noyau/VclDialogue.h"

namespace zem {

namespace {

using Traduction::Traduire;
namespace CP = WinClassePrev;
namespace CM = WinRelationClassePrevMef;

const Traduction::TTexte TextesAffClassePrev[] = {
    {"WinAffClassePrevColNom", "Nom"},
    {"WinAffClassePrevColMef", "MEF"},
    {"WinAffClassePrevColEff", "Eff."},
    {"WinAffClassePrevColNiv", "Niveau"},
    {"WinAffClassePrevSupprimerLaClasse",
     "Confirmez-vous la suppression de la classe prévisionnelle %s ?"},
    {"WinAffClassePrevSupprimerLesClasses",
     "Confirmez-vous la suppression des classes prévisionnelles sélectionnées ?"},
    {"WinAffClassePrevNomPris", "Une classe prévisionnelle porte déjà le nom %s."},
    {"WinAffClassePrevNomParDefaut",
     "La classe prévisionnelle par défaut ne peut pas être renommée."},
};

// Trims spaces only; tabs and other blanks stay. A text made of spaces gives an empty string,
// which callers treat as TRefusNom::Vide.
std::string Ebarber(std::string_view texte) {
  const auto debut = texte.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  const auto fin = texte.find_last_not_of(' ');
  return std::string(texte.substr(debut, fin - debut + 1));
}

// Null when the table is not open or has no such number. The pointer leads into the table's view,
// so callers read it at once and ask again for each class.
const TClassePrev* Classe(std::uint32_t numero) {
  const TVueTable<TClassePrev> vue = CP::Unite().Vue();
  return vue.Handle() ? vue.Si(numero) : nullptr;
}

// Aucun and Vide pass silently: an empty entry is refused without a message, and the caller learns
// it from the returned value alone.
void DireRefus(TInfosAffichageClassePrev::TRefusNom refus, const std::string& nom) {
  using R = TInfosAffichageClassePrev::TRefusNom;
  if (refus == R::Aucun || refus == R::Vide) return;
  const std::string texte = refus == R::Pris
                                ? Traduction::TraduireFormat("WinAffClassePrevNomPris", nom)
                                : Traduire("WinAffClassePrevNomParDefaut");
  VclDialogue::AfficherMessage(true, texte, "", gmMessage, BoutonsDeValeur(1u << mdbOk));
}

std::unique_ptr<TInfosAffichageClassePrev> instance;

}  // namespace

void TInfosAffichageClassePrev::Remplir(std::uint8_t) { RemplirLignes(); }

void TInfosAffichageClassePrev::RemplirLignes() {
  lignes_.clear();
  // The current row is forgotten before the sort, so Trier then leaves rank 0 until AllerAuRang is
  // called again.
  courante_ = 0;
  rangCourant_ = 0;
  const TVueTable<TClassePrev> vue = CP::Unite().Vue();
  if (vue.Handle()) {
    // In the order of their identifiers, the default class left out.
    auto c = vue.Curseur(1);
    // The default class is recognised by its empty name, the same test that bars it from renaming
    // and deletion below.
    for (bool ok = c.Premier(); ok; ok = c.Suivant())
      if (c->Nom.size() != 0) lignes_.push_back({c.Numero(), {}, 0});
  }
  CalculerCles();
}

// Trier compares CleNombre first, then CleTexte. Text sorts therefore leave the number at 0 for
// every row, and the head count sort leaves only the name in the text. Two classes of 24 named B
// and A get (24, " B") and (24, " A"), so A comes first.
void TInfosAffichageClassePrev::CalculerCle(TLigneClassePrev& ligne) const {
  const std::uint32_t c = ligne.NumeroClassePrev;
  ligne.CleNombre = 0;
  switch (ModeTri) {
    case TriMef:
      ligne.CleTexte = CP::TexteMEFClassePrev(c);
      break;
    case TriEffectif:
      // A negative count is raised to 0 before the unsigned conversion; -1 would otherwise become
      // 4294967295 and sort last.
      ligne.CleNombre = static_cast<std::uint32_t>(std::max(CP::EffectifClassePrev(c), 0));
      ligne.CleTexte.clear();
      break;
    case TriNiveau:
      ligne.CleTexte = CP::TexteNiveauClassePrev(c);
      break;
    default:
      ligne.CleTexte = CP::NomClassePrev(c);
      // The key is already the name, so the tie-break added below would only repeat it.
      return;
  }
  // Equal keys fall back on the name.
  ligne.CleTexte += ' ';
  ligne.CleTexte += CP::NomClassePrev(c);
}

void TInfosAffichageClassePrev::CalculerCles() {
  for (TLigneClassePrev& l : lignes_) CalculerCle(l);
  Trier();
}

void TInfosAffichageClassePrev::Trier() {
  std::stable_sort(lignes_.begin(), lignes_.end(),
                   [](const TLigneClassePrev& a, const TLigneClassePrev& b) {
                     if (a.CleNombre != b.CleNombre) return a.CleNombre < b.CleNombre;
                     return ComparerTexteLocale(a.CleTexte, b.CleTexte, true) < 0;
                   });
  // The current class keeps its identity through a sort and only its rank is looked up again. It
  // becomes 0 when no class is current.
  rangCourant_ = courante_ ? RangDeLaClasse(courante_) : 0;
}

void TInfosAffichageClassePrev::SetModeTri(std::uint8_t mode) {
  ModeTri = mode;
  CalculerCles();
}

std::uint8_t TInfosAffichageClassePrev::ModeDeColonne(std::string_view nom) {
  if (nom == "ColMef") return TriMef;
  if (nom == "ColEffectif") return TriEffectif;
  if (nom == "ColNiveau") return TriNiveau;
  return TriNom;
}

std::uint32_t TInfosAffichageClassePrev::ClasseAuRang(std::size_t rang) const {
  return rang >= 1 && rang <= lignes_.size() ? lignes_[rang - 1].NumeroClassePrev : 0;
}

std::size_t TInfosAffichageClassePrev::RangDeLaClasse(std::uint32_t classe) const {
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].NumeroClassePrev == classe) return i + 1;
  return 0;
}

// The table is moved first and the fields are written after, so a failed move leaves the previous
// current row untouched.
bool TInfosAffichageClassePrev::AllerAuRang(std::size_t rang) {
  const std::uint32_t classe = ClasseAuRang(rang);
  if (classe == 0 || !CP::Unite().AllerA(classe)) return false;
  courante_ = classe;
  rangCourant_ = rang;
  return true;
}

// Positions are stacked, so save and restore calls can nest as long as they are paired. Both the
// row rank and the table's own current record are kept, since they can differ.
void TInfosAffichageClassePrev::SauverPositions() {
  positions_.emplace_back(rangCourant_, CP::Unite().Handle() ? CP::Unite().NumeroCourant() : 0);
}

void TInfosAffichageClassePrev::RestaurerPositions() {
  if (positions_.empty()) return;
  const auto [rang, numero] = positions_.back();
  positions_.pop_back();
  rangCourant_ = rang;
  // The class is read again from the restored rank. If the rows were sorted or rebuilt in between,
  // it is the class now at that rank; a rank beyond the end gives 0.
  courante_ = ClasseAuRang(rang);
  if (numero != 0 && CP::Unite().Existe(numero)) CP::Unite().AllerA(numero);
}

std::string TInfosAffichageClassePrev::NomCourant() const {
  return courante_ ? CP::NomClassePrev(courante_) : std::string();
}
std::string TInfosAffichageClassePrev::MefCourant() const {
  return courante_ ? CP::TexteMEFClassePrev(courante_) : std::string();
}
std::string TInfosAffichageClassePrev::EffectifCourant() const {
  return courante_ ? CP::TexteEffectifClassePrev(courante_) : std::string();
}
std::string TInfosAffichageClassePrev::NiveauCourant() const {
  return courante_ ? CP::TexteNiveauClassePrev(courante_) : std::string();
}

void TInfosAffichageClassePrev::DefinirSelection(const std::vector<std::uint32_t>& classes) {
  Selection.clear();
  // The order received is kept as it is, so the caller must pass the classes in display order.
  for (const std::uint32_t c : classes)
    if (RangDeLaClasse(c) != 0 && std::find(Selection.begin(), Selection.end(), c) == Selection.end())
      Selection.push_back(c);
}

void TInfosAffichageClassePrev::ToutSelectionner() {
  Selection.clear();
  for (const TLigneClassePrev& l : lignes_) Selection.push_back(l.NumeroClassePrev);
  Signaler();
  WinAffichage::ActualiserAffichage(false, 0, 0, 1);
  if (SurFocus) SurFocus();
}

void TInfosAffichageClassePrev::Signaler() {
  if (SurChangement) SurChangement();
}

// The name is looked up before the creation, and a creation that fails is reported as a name
// already taken too. On success the new class is the table's current record.
TInfosAffichageClassePrev::TRefusNom TInfosAffichageClassePrev::CreerClasse(std::string_view texte) {
  const std::string nom = Ebarber(texte);
  if (nom.empty()) return TRefusNom::Vide;
  if (CP::Unite().Handle()) {
    TGardePosition garde(CP::Unite());
    if (CP::AllerALaClassePrevDeNom(nom)) {
      DireRefus(TRefusNom::Pris, nom);
      return TRefusNom::Pris;
    }
  }
  if (!CP::CreerClassePrev(nom)) {
    DireRefus(TRefusNom::Pris, nom);
    return TRefusNom::Pris;
  }
  // The number is kept because the level change, the rebuild and the listener may move the current
  // record; AllerA brings it back after them.
  const std::uint32_t classe = CP::Unite().NumeroCourant();
  // The level its name designates, as a class of the base takes it.
  if (CP::Unite().Tampon()->Niveau == 0)
    if (const std::uint32_t niveau = WinNiveau::NiveauDuNomDeClasse(CP::NomClassePrevCourante()))
      CP::ModifierNiveauClassePrevCourante(niveau);
  CP::Unite().AllerA(classe);
  WinPreference::InfosBaseCourante().PrevisionParClasses = 1;
  UniteTable::SignalerBaseModifiee();
  // Remplir comes before Signaler so that the listener finds the new row.
  Remplir(0);
  Signaler();
  CP::Unite().AllerA(classe);
  return TRefusNom::Aucun;
}

TInfosAffichageClassePrev::TRefusNom TInfosAffichageClassePrev::RenommerClasse(
    std::uint32_t classe, std::string_view texte) {
  const std::string nom = Ebarber(texte);
  if (nom.empty()) return TRefusNom::Vide;
  const TClassePrev* c = Classe(classe);
  if (!c) return TRefusNom::Vide;
  // The default class is refused before any comparison, so even an unchanged entry gets the
  // refusal.
  if (c->Nom.size() == 0) {
    DireRefus(TRefusNom::ParDefaut, nom);
    return TRefusNom::ParDefaut;
  }
  // The entry is compared in the form ShortString<16> gives it, so a text that differs only before
  // that conversion writes nothing.
  if (c->Nom.str() == ShortString<16>(nom).str()) return TRefusNom::Aucun;
  const bool ok = CP::Unite().AppliquerA(classe, [&nom] {
    return CP::ModifierNomClassePrevCourante(nom);
  });
  if (!ok) {
    DireRefus(TRefusNom::Pris, nom);
    return TRefusNom::Pris;
  }
  UniteTable::SignalerBaseModifiee();
  // The rows stay the same after a renaming, but their keys contain the name, so they are computed
  // and sorted again.
  CalculerCles();
  Signaler();
  return TRefusNom::Aucun;
}

bool TInfosAffichageClassePrev::AppliquerNiveau(std::uint32_t niveau) {
  bool change = false;
  // Classes that already have the level are skipped. If that leaves no change, the base is not
  // marked as modified and no refresh is sent.
  for (const std::uint32_t c : Selection) {
    const TClassePrev* classe = Classe(c);
    if (!classe || classe->Niveau == niveau) continue;
    if (CP::ModifierNiveauClassePrev(c, niveau)) change = true;
  }
  if (change) {
    UniteTable::SignalerBaseModifiee();
    CalculerCles();
    Signaler();
  }
  return change;
}

bool TInfosAffichageClassePrev::ModifierEffectif(std::uint32_t classe, std::int32_t effectif) {
  // With several formations the total could not be attributed to one of them, and with none there
  // is no relation to write.
  if (CM::NombreDeMEFDeLaClassePrev(classe) != 1) return false;
  bool change = false;
  CM::ParcourirMEFDeLaClassePrev(classe, [&change, effectif] {
    if (CM::Unite().Tampon()->Effectif != effectif)
      change = CM::ModifierEffectifRelationClassePrevMefCourante(std::clamp(effectif, 0, 65535));
    return true;
  });
  if (change) {
    UniteTable::SignalerBaseModifiee();
    CalculerCles();
    Signaler();
  }
  return change;
}

bool TInfosAffichageClassePrev::SupprimerSelection() {
  const std::string question =
      Selection.size() == 1
          ? Traduction::TraduireFormat("WinAffClassePrevSupprimerLaClasse",
                                       CP::NomClassePrev(Selection.front()))
          : Traduire("WinAffClassePrevSupprimerLesClasses");
  if (VclDialogue::AfficherMessage(true, question, "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  bool supprime = false;
  // The loop runs on a copy, so a listener that alters Selection during a deletion cannot
  // invalidate the iteration.
  for (const std::uint32_t c : std::vector<std::uint32_t>(Selection)) {
    const TClassePrev* classe = Classe(c);
    if (!classe || classe->Nom.size() == 0) continue;
    if (CP::SupprimerClassePrev(c)) supprime = true;
  }
  if (!supprime) return false;
  // The numbers may now belong to deleted classes, so the selection is emptied before the rows are
  // rebuilt and the listener is told.
  Selection.clear();
  UniteTable::SignalerBaseModifiee();
  Remplir(0);
  Signaler();
  return true;
}

namespace WinAffClassePrev {

TInfosAffichageClassePrev& Infos() {
  // Created on first use, so a call made before Initialiser also works.
  if (!instance) instance = std::make_unique<TInfosAffichageClassePrev>();
  return *instance;
}

void Initialiser() {
  Traduction::AjouterTextes(TextesAffClassePrev);
  // Replaces an instance that already exists, along with its callbacks and selection, so a
  // reference obtained from Infos must not be kept across this call.
  instance = std::make_unique<TInfosAffichageClassePrev>();
}

void Finaliser() { instance.reset(); }

}  // namespace WinAffClassePrev
}  // namespace zem
