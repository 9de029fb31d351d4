/*
 * Describes and maintains the table of alternations: a code, a weight over the base's denominator,
 * a fortnight choice and a set of weeks. Weeks and choice are derived from the links kept by
 * LiensPeriodes, so RecalculerAlternance has to run after those links change. The Modifier setters
 * obey the Admettre rules of Description, while the Fixer functions write without them. The
 * Verifier functions compare each field with the same calculations and can correct it. Much of the
 * code works on the table's current record, which must be the intended one before a call.
 */
#include "model/courses/WinAlternance.h"

#include <utility>

#include "framework/Domaine.h"
#include "framework/Format.h"
#include "framework/MethodesChaine.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/WinTranslation.h"
#include "model/courses/LiensPeriodes.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "store/NetBases.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::WinAlternance {

namespace {

// The keys with their default texts, registered by Initialiser. Codes are compared through these
// translations, so a key used in the lists below needs its row here.
const Traduction::TTexte Textes[] = {
    {"WinAlternanceH", "H"},     {"WinAlternanceQ", "Q"},     {"WinAlternanceQ1", "Q1"},
    {"WinAlternanceQ2", "Q2"},   {"WinAlternanceT1", "T1"},   {"WinAlternanceT2", "T2"},
    {"WinAlternanceT3", "T3"},   {"WinAlternanceT12", "T12"}, {"WinAlternanceT13", "T13"},
    {"WinAlternanceT23", "T23"}, {"WinAlternanceS1", "S1"},   {"WinAlternanceS2", "S2"},
};

// Besides being the weeks of the fortnight alternations, this set is the test for "the whole year"
// when weeks are shifted or linked.
constexpr TypeDomaineHebdomadaire AnneeComplete = TypeDomaineHebdomadaire::Intervalle(1, 52);

// The fortnight codes (the alternations every base holds), then the codes of
// the quarters and of the half-years.
constexpr const char* ClesQuinzaine[] = {"WinAlternanceH", "WinAlternanceQ", "WinAlternanceQ1",
                                         "WinAlternanceQ2"};
constexpr const char* ClesTrimestres[] = {"WinAlternanceT1",  "WinAlternanceT2",
                                          "WinAlternanceT3",  "WinAlternanceT12",
                                          "WinAlternanceT13", "WinAlternanceT23"};
constexpr const char* ClesSemestres[] = {"WinAlternanceS1", "WinAlternanceS2"};

// The code of a key: its translation cut to 3 characters.
ShortString<3> CodeDeCle(const char* cle) { return ShortString<3>(Traduction::Traduire(cle)); }

template <std::size_t N>
bool CodeParmi(std::string_view code, const char* const (&cles)[N]) {
  // Codes are translated at each call, so the comparison follows the translation in force.
  for (const char* cle : cles)
    if (code == CodeDeCle(cle).vue()) return true;
  return false;
}

bool EstCodeQuinzaine(std::string_view code) { return CodeParmi(code, ClesQuinzaine); }

// The key of a fortnight code (nil for another code).
const char* CleQuinzaine(std::string_view code) {
  for (const char* cle : ClesQuinzaine)
    if (code == CodeDeCle(cle).vue()) return cle;
  return nullptr;
}

const TAlternance& Alternance(const void* article) {
  return *static_cast<const TAlternance*>(article);
}

bool EstCodeStandard(std::string_view code) {
  // Quarter and half-year codes count as standard only while a calendar of that kind exists. T1 is
  // therefore kept as a default alternation in a base with a quarterly calendar and is an ordinary
  // one elsewhere.
  return EstCodeQuinzaine(code) ||
         (CodeParmi(code, ClesTrimestres) && WinCalendrier::ExisteCalendrierTrimestriel()) ||
         (CodeParmi(code, ClesSemestres) && WinCalendrier::ExisteCalendrierSemestriel());
}

std::uint32_t Denominateur() {
  // Read afresh at each call, so a new denominator at once changes which weights are admitted.
  return static_cast<std::uint32_t>(WinPreference::InfosBaseCourante().DenominateurAlternance);
}

// The weight of a fortnight alternation: D for H, (D + 1) div 2 for the others.
std::uint32_t NumerateurDeCle(const char* cle) {
  const std::uint32_t d = Denominateur();
  // H must stay first in ClesQuinzaine, since that place is what gives it the full weight. The
  // division rounds the half up: a denominator of 12 gives 12 for H and 6 for the others, 5 gives
  // 5 and 3.
  return std::string_view(cle) == ClesQuinzaine[0] ? d : (d + 1) / 2;
}

// An old file's code: each leading blank or tab becomes an underscore in front.
void ConvertirCodeAncien(TAlternance& a) {
  std::string code(a.Code.vue());
  const std::size_t blancs = TMethodesChaine::SupprimerBlancsInitiaux(code);
  // One underscore replaces one blank, so the length does not change and the code still fits: two
  // blanks and A become "__A".
  a.Code = std::string(blancs, '_') + code;
}

// Files before version 9 hold only the code and the weight: the fortnight
// codes say their choice, over the whole year; any other code every week,
// without weeks.
void ChoixDuCodeAncien(TAlternance& a) {
  struct Cas {
    const char* Cle;
    std::uint8_t Choix;
  };
  for (const Cas& c :
       {Cas{"WinAlternanceH", ToutesLesSemaines}, Cas{"WinAlternanceQ", UneSemaineSurDeux},
        Cas{"WinAlternanceQ1", PremiereSemaine}, Cas{"WinAlternanceQ2", SecondeSemaine}})
    if (a.Code.vue() == CodeDeCle(c.Cle).vue()) {
      a.ChoixFrequence = c.Choix;
      a.DomaineAlternance = AnneeComplete;
      return;
    }
}

// The fortnight choice an alternation's code asks: Q, Q1 and Q2 their own
// while they are linked to the full-year period in no calendar, every other
// code every week.
std::uint8_t ChoixAttendu(const TAlternance& a) {
  struct Cas {
    const char* Cle;
    std::uint8_t Choix;
  };
  // The link is looked up under the table's current number, not one read from the argument, so the
  // argument must be the current record. H needs no row, as the final return already gives its
  // choice.
  for (const Cas& c :
       {Cas{"WinAlternanceQ", UneSemaineSurDeux}, Cas{"WinAlternanceQ1", PremiereSemaine},
        Cas{"WinAlternanceQ2", SecondeSemaine}})
    if (a.Code.vue() == CodeDeCle(c.Cle).vue())
      return LiensPeriodes::ExisteLien(Unite().NumeroCourant(),
                                       LiensPeriodes::PeriodeAnneeComplete(), 0)
                 ? c.Choix
                 : ToutesLesSemaines;
  return ToutesLesSemaines;
}

// The reference points into the table's buffer and changes content when the table moves or is
// written. Code that needs the earlier values afterwards has to copy them first.
const TAlternance& Courante() { return *Unite().Tampon(); }

// A field written under its setter's command, the values it admits aside.
template <class V>
bool Fixer(std::uint8_t champ, V TAlternance::*membre, const V& valeur) {
  // The field number and the member must name the same field; nothing here ties one to the other.
  return Unite().ModifierCourant(
      champ, {}, [&](void* article) { static_cast<TAlternance*>(article)->*membre = valeur; });
}

// In repair mode, the default alternation read with weeks loses them.
void ApresLectureAlternance(const void*, void* article, std::int32_t, std::int32_t mode) {
  if (!NetBases::LectureEnReparation || mode != 0) return;
  auto* a = static_cast<TAlternance*>(article);
  // The default alternation is the one with an empty code. DomaineCalculeAlternanceCourante
  // expects no weeks for it, so weeks left there would make its check fail.
  if (!a->Code.empty() || a->DomaineAlternance.Vide()) return;
  a->DomaineAlternance = TypeDomaineHebdomadaire{};
  // Clearing the buffer alone would leave the stored record as it was.
  Xi::Modifier(article);
}

TDescriptionTable Description() {
  TDescripteur<TAlternance> t(NomTable, CodeTable, "Alternance", "Alternance", "l'alternance");
  // The weight, the choice and the weeks a change may give (see the header).
  t.Modificateur(ChampCode, &TAlternance::Code)
      .Modificateur(ChampNumerateur, &TAlternance::Numerateur,
                    {.ModifiableParDefaut = true,
                     .Admettre =
                         [](const void* article, const void* valeur) {
                           // A fortnight code admits one weight only, any other code everything
                           // from 0 to the denominator. With a denominator of 12, Q1 takes 6 and
                           // nothing else, while T1 takes 0 to 12.
                           const std::uint32_t n = *static_cast<const std::uint32_t*>(valeur);
                           const char* cle = CleQuinzaine(Alternance(article).Code.vue());
                           return cle ? n == NumerateurDeCle(cle) : n <= Denominateur();
                         }})
      .Modificateur(ChampChoixFrequence, &TAlternance::ChoixFrequence,
                    {.ModifiableParDefaut = true,
                     .Admettre =
                         [](const void* article, const void* valeur) {
                           // The choice is not free: the one value admitted is the one the code
                           // and its links call for.
                           return *static_cast<const std::uint8_t*>(valeur) ==
                                  ChoixAttendu(Alternance(article));
                         }})
      .Modificateur(ChampDomaine, &TAlternance::DomaineAlternance,
                    {.ModifiableParDefaut = true, .Admettre = [](const void*, const void* valeur) {
                       // The rule ignores the record it is handed and calculates from the current
                       // one, so a change of weeks has to be made on the current alternation.
                       return *static_cast<const TypeDomaineHebdomadaire*>(valeur) ==
                              DomaineCalculeAlternanceCourante();
                     }});
  // These offsets are the file format and cannot move without misreading saved bases. The code
  // takes 4 bytes, a length and three characters, and the weeks follow directly on the one-byte
  // choice.
  t.Disposition(TailleFichier)
      .Champ(&TAlternance::Ident, 0)
      .Champ(&TAlternance::Code, 4)
      .Champ(&TAlternance::Numerateur, 8)
      .Champ(&TAlternance::ChoixFrequence, 12)
      .Champ(&TAlternance::DomaineAlternance, 13);
  t.DispositionCourante().ApresLectureArticle = &ApresLectureAlternance;
  // Older files: no Ident, records named by their place in the section.
  t.DispositionAncienFormat(8, AvantVersion(9))
      .Champ(&TAlternance::Code, 0)
      .Champ(&TAlternance::Numerateur, 4)
      .ApresDecodage([](const std::uint8_t*, TAlternance& a) {
        ConvertirCodeAncien(a);
        ChoixDuCodeAncien(a);
        return true;
      });
  // The same fields as today, each 4 bytes earlier because no Ident precedes them. Choice and
  // weeks are already stored here, so only the code is converted.
  t.DispositionAncienFormat(16, AvantVersion(10))
      .Champ(&TAlternance::Code, 0)
      .Champ(&TAlternance::Numerateur, 4)
      .Champ(&TAlternance::ChoixFrequence, 8)
      .Champ(&TAlternance::DomaineAlternance, 9)
      .ApresDecodage([](const std::uint8_t*, TAlternance& a) {
        ConvertirCodeAncien(a);
        return true;
      });
  // One alternation per code: searches by code and the merge's InsererOuRetrouver rely on it.
  t.Index(IndexCode, true).Segment(&TAlternance::Code, Comparai::ComparaisonString);
  // The code as second segment lets alternations of equal weight coexist under a unique index and
  // sorts them by code.
  t.Index(IndexNumerateur, true)
      .Segment(&TAlternance::Numerateur, Comparai::ComparaisonCardinaux)
      .Segment(&TAlternance::Code, Comparai::ComparaisonString);
  t.Index(IndexDomaine, false)
      .Segment(&TAlternance::DomaineAlternance, Comparai::ComparaisonDomaines)
      .Segment(&TAlternance::Code, Comparai::ComparaisonString);
  t.Decrire(DecrireCode, "Code", &TAlternance::Code)
      .Decrire(DecrireNumerateur, "Numerateur", &TAlternance::Numerateur)
      .DecrireTexte(DecrireChoixFrequence, "ChoixFrequence",
                    [](const TAlternance& a) {
                      return WinFrequence::TexteEnsembleChoixFrequence(a.ChoixFrequence);
                    })
      .DecrireTexte(DecrireDomaine, "DomaineAlternance", [](const TAlternance& a) {
        std::string texte;
        TMethodesDomaine::DomaineEnChaine(a.DomaineAlternance, 52, texte);
        return texte;
      });
  t.D.ChampsIdentification = {DecrireCode};
  t.D.ChampsLibelle = {DecrireCode};
  // A new record starts with the choice ChoixAttendu gives to all codes but Q, Q1 and Q2.
  t.D.Initialiser = [](void* a) {
    static_cast<TAlternance*>(a)->ChoixFrequence = ToutesLesSemaines;
  };
  t.D.CreerParDefaut = [] {
    // The weights repeat the formula of NumerateurDeCle and must agree with it, or
    // VerifierAlternanceParDefaut would reject the alternations just created.
    const std::uint32_t d = Denominateur();
    if (CreerAlternance("", 0, ToutesLesSemaines, {}))
      // An empty alternation reference of translated data becomes the default one.
      WinTranslation::MemoriserCorrespondance(Unite().Handle(), 0, Unite().NumeroCourant());
    CreerAlternance(CodeDeCle("WinAlternanceH").vue(), d, ToutesLesSemaines, AnneeComplete);
    CreerAlternance(CodeDeCle("WinAlternanceQ").vue(), (d + 1) / 2, UneSemaineSurDeux,
                    AnneeComplete);
    CreerAlternance(CodeDeCle("WinAlternanceQ1").vue(), (d + 1) / 2, PremiereSemaine,
                    AnneeComplete);
    CreerAlternance(CodeDeCle("WinAlternanceQ2").vue(), (d + 1) / 2, SecondeSemaine, AnneeComplete);
  };
  // The default alternation and the standard ones are kept.
  t.D.EstParDefaut = [](const void* a) {
    const std::string_view code = static_cast<const TAlternance*>(a)->Code.vue();
    return code.empty() || EstCodeStandard(code);
  };
  t.D.AllerAuParDefaut = [] { return AllerALAlternanceDeCode(""); };
  t.D.ParDefautSelonSesArticles = true;
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    // The checks run as weight, weeks, choice, and the first to answer false keeps the next ones
    // from running in this call.
    return VerifierNumerateurAlternanceCourante(corriger, signaler) &&
           VerifierDomaineAlternanceCourante(corriger, signaler) &&
           VerifierChoixFrequenceAlternanceCourante(corriger, signaler);
  };
  // The fortnight alternations first, then every record whatever they gave.
  t.D.VerifierTable = [](bool corriger, bool signaler) {
    bool correct = true;
    for (const char* cle : ClesQuinzaine)
      if (!VerifierAlternanceParDefaut(cle, corriger, signaler)) {
        correct = false;
        break;
      }
    // Answering false keeps the walk going, so one incorrect record does not hide the others; the
    // result is gathered in the flag.
    Unite().Parcourir(0, [&] {
      if (!VerifierAlternanceCourante(corriger, signaler)) correct = false;
      return false;
    });
    return correct;
  };
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    // The records must be read first, because the links are made to alternations found by their
    // code. Without these links the calculated weeks would be empty and Q, Q1 and Q2 would be
    // expected to have every week.
    Unite().LireAnciennesDispositions(flux, nombre, stocker);
    if (Version::EstAnterieure(Version::VersionBase, 9, 0, 0, 0, 1))
      LierAlternancesParDefautAuCalendrier(0);
  };
  // A deletion removes the links of the alternation.
  t.Cascade("COURS.NumeroAlternance")
      .Cascade("RELATIONCOURSRESSOURCE.NumeroAlternance")
      .Cascade("RELATIONALTERNANCEPERIODECALENDRIER.NumeroAlternance");
  // Merge: an alternation is left out when the target keeps its calendars
  // and receives the courses on some weeks only; the target's of the same
  // code stands for one whose code is there.
  t.D.PlacerPourFusion = [](std::uint32_t, const TContexteFusion& contexte) -> std::uint32_t {
    const auto* donnees = static_cast<const TDonneesFusion*>(contexte.Donnees);
    if (contexte.ModeDemande == 1 && donnees &&
        (WinFusion::Options(donnees) & WinFusion::CalendriersGardes) &&
        !(donnees->Semaines == AnneeComplete))
      return 0;
    // The weight is taken before the insertion, which may make the target's own record of that
    // code the current one.
    const std::uint32_t numerateur = Courante().Numerateur;
    const std::uint32_t copie = Unite().InsererOuRetrouver(IndexCode);
    if (copie == 0) return 0;
    if (contexte.ModeDemande == 3) {
      // A conversion keeps the source's weights, but those of the fortnights.
      if (!EstCodeQuinzaine(Courante().Code.vue())) FixerNumerateurAlternanceCourante(numerateur);
    } else if (contexte.ModeDemande == 1 && Denominateur() < Courante().Numerateur) {
      // A weight above the target's denominator is brought down to it: 15 under a denominator of
      // 12 becomes 12. Lower weights stay as they are.
      FixerNumerateurAlternanceCourante(Denominateur());
    }
    return copie;
  };
  return std::move(t).Description();
}

}  // namespace

TTableDe<TAlternance>& Unite() {
  // Built at the first call, so the description is made once and does not depend on the order in
  // which other static objects start.
  static TTableDe<TAlternance> unite(Description());
  return unite;
}

bool AllerALAlternanceDeCode(std::string_view code) {
  TAlternance* a = Unite().Tampon();
  if (!a) return false;
  // The record buffer doubles as the search key: its code is overwritten, so changes not yet saved
  // there must not be pending. The field holds three characters, and the search uses what fits.
  a->Code = code;
  return Unite().ChercherExact(IndexCode);
}

std::uint32_t NumeroAlternanceDeCle(const char* cle) {
  TGardePosition garde(Unite());
  // The number is read before the guard puts the table back on its earlier record. 0 means that no
  // alternation has the code.
  return AllerALAlternanceDeCode(CodeDeCle(cle).vue()) ? Unite().NumeroCourant() : 0;
}

bool EstAlternanceStandardCourante() {
  return Unite().NumeroCourant() != 0 && EstCodeStandard(Courante().Code.vue());
}

std::string NumerateurAlternanceCouranteEnTexte() {
  return Unite().NumeroCourant() ? std::to_string(Courante().Numerateur) : std::string();
}

std::string ChoixFrequenceAlternanceCouranteEnTexte() {
  return Unite().NumeroCourant()
             ? WinFrequence::TexteEnsembleChoixFrequence(Courante().ChoixFrequence)
             : std::string();
}

std::string DomaineAlternanceCouranteEnTexte() {
  std::string texte;
  if (Unite().NumeroCourant())
    TMethodesDomaine::DomaineEnChaine(Courante().DomaineAlternance, 52, texte);
  return texte;
}

TypeDomaineHebdomadaire SemainesDesPeriodesDeLAlternanceCourante() {
  const std::uint32_t numero = Unite().NumeroCourant();
  return numero ? LiensPeriodes::SemainesDesPeriodesDeLAlternance(numero)
                : TypeDomaineHebdomadaire{};
}

TypeDomaineHebdomadaire SemainesDesPeriodesDeLAlternance(std::uint32_t numero) {
  // A number that names no alternation gives an empty set without asking for its links.
  return ExisteAlternance(numero) ? LiensPeriodes::SemainesDesPeriodesDeLAlternance(numero)
                                  : TypeDomaineHebdomadaire{};
}

bool CreerAlternance(std::string_view code, std::uint32_t numerateur, std::uint8_t choixFrequence,
                     const TypeDomaineHebdomadaire& semaines) {
  // The values are stored as given, so the caller must choose ones the checks accept, such as a
  // weight no higher than the denominator.
  return Unite().Creer([&](void* article) {
    auto* a = static_cast<TAlternance*>(article);
    a->Code = code;
    a->Numerateur = numerateur;
    a->ChoixFrequence = choixFrequence;
    a->DomaineAlternance = semaines;
  });
}

void RetablirAlternanceStandard(std::uint32_t numero) {
  Unite().AppliquerA(numero, [numero] {
    // A copy, since the writes below change the buffer.
    const TAlternance a = Courante();
    // An alternation that already has weeks is left alone, and so is one with a code other than H,
    // Q, Q1 and Q2. Both cases answer true, as there is nothing to restore.
    if (!a.DomaineAlternance.Vide()) return true;
    std::uint8_t choix = ToutesLesSemaines;
    if (a.Code.vue() == "Q")
      choix = UneSemaineSurDeux;
    else if (a.Code.vue() == "Q1")
      choix = PremiereSemaine;
    else if (a.Code.vue() == "Q2")
      choix = SecondeSemaine;
    else if (a.Code.vue() != "H")
      return true;
    // The Fixer functions are needed here: the Modifier setters compare with what the links give,
    // and the links are only made further down.
    FixerDomaineAlternance(numero, AnneeComplete);
    FixerChoixFrequenceAlternance(numero, choix);
    const std::uint32_t annee = LiensPeriodes::PeriodeAnneeComplete();
    // This link in no calendar is the one ChoixAttendu looks for; without it the choice just
    // written for Q, Q1 or Q2 would fail its check.
    LiensPeriodes::CreerLien(numero, annee, 0);
    // Every calendar, whatever its Rang (a base may have its second alone),
    // that holds the full-year period: a link to a period outside its
    // calendar is one the check refuses.
    for (const std::uint32_t c : WinCalendrier::CalendriersParRang())
      if (LiensPeriodes::ExisteLien(NumeroAlternanceParDefaut(), annee, c))
        LiensPeriodes::CreerLien(numero, annee, c);
    return true;
  });
}

bool DecalerAlternanceCourante(int decalage, int nouvelle, int ancienne) {
  if (Unite().NumeroCourant() == 0) return false;
  TypeDomaineHebdomadaire semaines = Courante().DomaineAlternance;
  // An empty set has nothing to move, and weeks 1 to 52 already cover the whole year. False here
  // means unchanged, not an error.
  if (semaines.Vide() || semaines == AnneeComplete) return false;
  // The weeks are written only when the shift succeeds, and without being compared with the links.
  return WinDomaine::DecalerSemaines(semaines, decalage, nouvelle, ancienne) &&
         Fixer(ChampDomaine, &TAlternance::DomaineAlternance, semaines);
}

bool LierAlternancesParDefautAuCalendrier(std::uint32_t calendrier) {
  const std::uint32_t annee = LiensPeriodes::PeriodeAnneeComplete();
  bool ok = LiensPeriodes::CreerLien(NumeroAlternanceParDefaut(), annee, calendrier);
  for (const char* cle : ClesQuinzaine) {
    const std::uint32_t a = NumeroAlternanceDeCle(cle);
    // An absent code makes the result false, but the remaining ones are still linked.
    if (a == 0) {
      ok = false;
      continue;
    }
    const TypeDomaineHebdomadaire semaines = LiensPeriodes::SemainesDesPeriodesDeLAlternance(a);
    // An alternation already tied to part of the year is passed over, because a full-year link
    // would widen its weeks. One linked to weeks 1 to 20 stays so, and the result remains true.
    if ((semaines.Vide() || semaines == AnneeComplete) &&
        !LiensPeriodes::CreerLien(a, annee, calendrier))
      ok = false;
  }
  return ok;
}

bool VerifierNumerateurAlternanceCourante(bool corriger, bool signaler) {
  // Only the upper limit is tested: with a denominator of 12, a weight of 15 is corrected to 12.
  // The exact weight of the fortnight codes is the concern of VerifierAlternanceParDefaut.
  return Unite().VerifierRegle(
      "Numérateur incorrect pour l'alternance ", {DecrireCode},
      [] { return Courante().Numerateur <= Denominateur(); },
      [] { FixerNumerateurAlternanceCourante(Denominateur()); }, corriger, signaler);
}

TypeDomaineHebdomadaire DomaineCalculeAlternanceCourante() {
  // The default alternation, whose code is empty, has no weeks whatever its links say.
  if (Unite().NumeroCourant() == 0 || Courante().Code.empty()) return TypeDomaineHebdomadaire{};
  return SemainesDesPeriodesDeLAlternanceCourante();
}

bool RecalculerDomaineAlternanceCourante() {
  const TypeDomaineHebdomadaire semaines = DomaineCalculeAlternanceCourante();
  // Nothing is written when the weeks are already right, which counts as success. Otherwise the
  // setter admits the value, since its rule makes the same calculation.
  return Courante().DomaineAlternance == semaines || ModifierDomaineAlternanceCourante(semaines);
}

bool RecalculerAlternance(std::uint32_t numero) {
  return Unite().AppliquerA(numero, [] {
    // The result for the weeks is kept aside and joined last, so that the choice is brought up to
    // date even when the weeks could not be written.
    const bool domaine = RecalculerDomaineAlternanceCourante();
    const std::uint8_t choix = ChoixAttendu(Courante());
    return (Courante().ChoixFrequence == choix ||
            ModifierChoixFrequenceAlternanceCourante(choix)) &&
           domaine;
  });
}

bool FixerDomaineAlternance(std::uint32_t numero, const TypeDomaineHebdomadaire& semaines) {
  // The weeks are taken as given, even if they differ from what the links say; the caller must
  // bring the two into agreement.
  return Unite().AppliquerA(
      numero, [&] { return Fixer(ChampDomaine, &TAlternance::DomaineAlternance, semaines); });
}

bool FixerChoixFrequenceAlternance(std::uint32_t numero, std::uint8_t choix) {
  return Unite().AppliquerA(
      numero, [&] { return Fixer(ChampChoixFrequence, &TAlternance::ChoixFrequence, choix); });
}

bool FixerNumerateurAlternanceCourante(std::uint32_t numerateur) {
  return Fixer(ChampNumerateur, &TAlternance::Numerateur, numerateur);
}

bool VerifierDomaineAlternanceCourante(bool corriger, bool signaler) {
  // The test and the correction share one calculation, so a successful correction passes the next
  // check.
  return Unite().VerifierRegle(
      "Domaine incorrect pour l'alternance ", {DecrireCode},
      [] { return Courante().DomaineAlternance == DomaineCalculeAlternanceCourante(); },
      [] { RecalculerDomaineAlternanceCourante(); }, corriger, signaler);
}

bool VerifierChoixFrequenceAlternanceCourante(bool corriger, bool signaler) {
  // The choice depends on the link to the full-year period, so correcting links after this check
  // can make it fail again.
  return Unite().VerifierRegle(
      "Frequence incorrect pour l'alternance ", {DecrireCode},
      [] { return Courante().ChoixFrequence == ChoixAttendu(Courante()); },
      [] { ModifierChoixFrequenceAlternanceCourante(ChoixAttendu(Courante())); }, corriger,
      signaler);
}

bool VerifierAlternanceParDefaut(const char* cle, bool corriger, bool signaler) {
  TGardePosition garde(Unite());
  // The code is held in a local copy because each search below writes into the table's buffer.
  const ShortString<3> code = CodeDeCle(cle);
  const std::uint32_t attendu = NumerateurDeCle(cle);
  // Each call searches again and moves the table, so after a correction it judges the stored
  // record; the guard above restores the position at the end.
  const auto correcte = [&] {
    return AllerALAlternanceDeCode(code.vue()) && Courante().Numerateur == attendu;
  };
  if (correcte()) return true;
  if (signaler)
    TUniteTable::Signaler(
        Format("L'alternance par défaut de code %s n'existe pas ou n'a pas le numérateur voulu %d",
               code, attendu));
  if (!corriger) return false;
  // If the code is found, only its weight is wrong, and the value given is the one its rule
  // admits. If it is absent, the whole default set is created again.
  if (AllerALAlternanceDeCode(code.vue()))
    ModifierNumerateurAlternanceCourante(attendu);
  else
    CreerAlternancesParDefaut();
  if (!correcte() && signaler)
    TUniteTable::Signaler(Format("Impossible de recreer l'alternance par défaut de code %s", code));
  // The answer is false even after a successful correction: it tells the state found on entry, not
  // the one left behind.
  return false;
}

void Initialiser() {
  // The texts come before the table is reset, because the default codes are read through their
  // translations.
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinAlternance
