/*
 * Describes the periods table to the generic table engine and carries out the name entry and the
 * deletion of the periods editor. Description() gives Unite() the file layouts, the unique name
 * index, the default periods and the cascade, and the other functions work through that one table
 * object and its current record. The two editor functions show their own messages and mark the
 * base changed only on success. The default names are translations, so the texts registered by
 * Initialiser must be there before one is looked up.
 */
#include "model/councils/WinPeriodeSessionConseil.h"

#include <utility>

#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinPeriodeSessionConseil {

namespace {

using P = TPeriodeSessionConseil;

const Traduction::TTexte Textes[] = {
    {"WinPeriodeSessionConseilControleContinu", "Contrôle continu"},
    {"WinPeriodeSessionConseilSemestre1", "Semestre 1"},
    {"WinPeriodeSessionConseilSemestre2", "Semestre 2"},
    {"WinPeriodeSessionConseilTrimestre1", "Trimestre 1"},
    {"WinPeriodeSessionConseilTrimestre2", "Trimestre 2"},
    {"WinPeriodeSessionConseilTrimestre3", "Trimestre 3"},
    {"FicPerCnsNomDejaDansListe", "Ce nom est déjà dans la liste."},
    {"FicPerCnsSuppressionImpossibleLaPeriode", "Suppression impossible : la période '"},
    {"FicPerCnsestUtilisee", "est utilisée."},
    {"FicPerCnsVoulezVousSupprimer", "Voulez-vous supprimer la période"},
};

// The name a period of that text would have (cut to 20 characters).
ShortString<20> Nom(std::string_view texte) { return ShortString<20>(texte); }

// The text without the blanks and control characters around it.
std::string SansBlancsAutourDuNom(std::string_view texte) {
  // The cast matters for accented letters: with a signed char, a byte above 127 is negative and
  // would count as a blank.
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!texte.empty() && blanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && blanc(texte.back())) texte.remove_suffix(1);
  return std::string(texte);
}

// A default period is recognised by its name alone, the record holds no flag. Each translation is
// cut to 20 characters as stored names are, so a longer text still matches the period made from
// it.
bool EstNomParDefaut(const ShortString<20>& libelle) {
  for (const char* cle : ClesParDefaut)
    if (ComparerTexteLocale(libelle.str(), Nom(Traduction::Traduire(cle)).str(), true) == 0)
      return true;
  return false;
}

TDescriptionTable Description() {
  TDescripteur<P> t(NomTable, CodeTable, "PeriodeSessionConseil", "PeriodeSessionConseil",
                    "la periodeSessionConseil");
  t.Modificateur(ChampLibelle, &P::Libelle, TOptionsModificateur{.Mot = "LIBELLE"});
  t.MotsCommandes("PERIODESSESSIONCONSEIL", WinTraitement::TGenreMot::Feminin);
  // Ident takes bytes 0 to 3, the length byte is at 4 and the characters at 5 to 24; three zero
  // bytes from 25 bring the record to 28.
  t.Disposition(TailleFichier).Champ(&P::Ident, 0).Champ(&P::Libelle, 4).Zeros(25, 3);
  // The old record has no Ident: 1 length byte + 20 characters = 21 bytes, the name starting at 0.
  t.DispositionAncienFormat(21, AvantVersion(10)).Champ(&P::Libelle, 0);
  t.Index(IndexLibelle, true).Segment(&P::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &P::Libelle);
  t.D.ChampsIdentification = {DecrireLibelle};
  t.D.ChampsLibelle = {DecrireLibelle};
  t.D.EstParDefaut = [](const void* a) { return EstNomParDefaut(static_cast<const P*>(a)->Libelle); };
  t.D.AllerAuParDefaut = [] {
    // The first key stands for the default period, so the order of ClesParDefaut matters here as
    // well as at creation.
    return Unite().AllerALaCle(IndexLibelle, &P::Libelle,
                               Nom(Traduction::Traduire(ClesParDefaut[0])));
  };
  t.D.CreerParDefaut = [] {
    for (const char* cle : ClesParDefaut) {
      // The shared buffer is cleared before each name, so nothing of the previous period goes into
      // the next record.
      Unite().Initialiser(Unite().Tampon());
      Unite().Tampon()->Libelle = Nom(Traduction::Traduire(cle));
      InsererPeriodeSessionConseilCourante();
    }
  };
  // A deleted period gives its sessions the continuous-assessment period.
  t.Cascade("SESSIONCONSEIL.NumeroPeriodeSessionConseil");
  // A period whose name the target holds stands for that period.
  t.D.ClesDeFusion = {IndexLibelle};
  return std::move(t).Description();
}

}  // namespace

// Built at the first call, whatever the order of static initialisation. The translations are asked
// for inside the lambdas only, so the table can be described before the texts are registered.
TTableDe<TPeriodeSessionConseil>& Unite() {
  static TTableDe<TPeriodeSessionConseil> unite(Description());
  return unite;
}

bool CreerPeriodeSessionConseil(std::string_view libelle) {
  return Unite().Creer([&](void* a) { static_cast<P*>(a)->Libelle = Nom(libelle); });
}

bool ChercherPeriodeSessionConseilDeLibelle(std::string_view libelle) {
  return Unite().AllerALaCle(IndexLibelle, &P::Libelle, Nom(libelle));
}

bool EstPeriodeSessionConseilParDefautCourante() { return EstPeriodeSessionConseilParDefaut(); }

std::uint32_t UtilisationPeriodeSessionConseilCourante(std::uint32_t drapeaux) {
  return Unite().Utilisations(drapeaux & (UtilisationParDefaut | UtilisationParSession));
}

bool EstPeriodeSessionConseilUtilisee() {
  return UtilisationPeriodeSessionConseilCourante(UtilisationParDefaut | UtilisationParSession) !=
         0;
}

std::vector<std::uint32_t> PeriodesParLibelle() {
  std::vector<std::uint32_t> periodes;
  if (!Unite().Handle()) return periodes;
  // The walk moves the current record; the guard puts it back for the caller.
  TGardePosition garde(Unite());
  Unite().Parcourir(IndexLibelle, [&] {
    periodes.push_back(Unite().NumeroCourant());
    return false;
  });
  return periodes;
}

std::uint32_t SaisirLibellePeriode(std::uint32_t periode, std::string_view texte) {
  const std::string nom = SansBlancsAutourDuNom(texte);
  bool fait = false;
  if (!nom.empty() && Unite().Handle()) {
    // A period whose stored name already equals the cut text counts as done without a write. That
    // comparison is exact, so a mere change of case still goes through the modification.
    if (periode == 0) fait = CreerPeriodeSessionConseil(nom);
    else fait = AllerALaPeriodeSessionConseil(periode) &&
                (Unite().Tampon()->Libelle.str() == Nom(nom).str() ||
                 ModifierLibellePeriodeSessionConseilCourante(nom));
  }
  if (!fait) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("FicPerCnsNomDejaDansListe"), {},
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return 0;
  }
  UniteTable::SignalerBaseModifiee();
  // Both branches leave the period made or renamed current, which gives its number.
  return Unite().NumeroCourant();
}

bool DemanderSuppressionPeriode(std::uint32_t periode) {
  if (!Unite().Handle() || !AllerALaPeriodeSessionConseil(periode)) return false;
  // The name is copied before any dialogue or deletion, as the texts below need it whatever
  // becomes of the buffer. The usage test that follows also reads the current record, hence the
  // move above.
  const std::string nom = Unite().Tampon()->Libelle.str();
  if (EstPeriodeSessionConseilUtilisee()) {
    std::string texte = Traduction::Traduire("FicPerCnsSuppressionImpossibleLaPeriode");
    texte += nom;
    // Closes the quote that ends the first text, and adds the blank the second text does not begin
    // with.
    texte += "' ";
    texte += Traduction::Traduire("FicPerCnsestUtilisee");
    VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  std::string question = Traduction::Traduire("FicPerCnsVoulezVousSupprimer");
  question += ' ';
  question += nom;
  question += " ?";
  if (VclDialogue::AfficherMessage(true, question, {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  if (!SupprimerPeriodeSessionConseil(periode, false)) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

// The default names come from these texts, so they are registered before the table is reset.
void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinPeriodeSessionConseil
