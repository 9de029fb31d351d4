/*
 * Keeps teachers' absences as ranges of places counted from the first day of the year, and dates
 * the courses they cover. Description ties the table to its checks, setters, references, file
 * layouts and merge; the setters of places, replacement and subject have effects that tell the
 * export and date the courses. Dating reads the current absence, so the setters of places and
 * replacement also date before they write. Lookups, walks and grouping work through the unit's one
 * current record, so code that needs it afterwards guards its position or copies it.
 */
#include "model/resources/WinAbsence.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Domaine.h"
#include "model/WinTraitement.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/NetBases.h"
#include "store/OctetsFichier.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::WinAbsence {

namespace {

using A = TAbsence;

// The fields a check shows: the reason, teacher and replacement; with the
// subject; with both places.
const TEnsembleChamps ChampsPersonnes{DecrirePlaceDebut, DecrireMotif, DecrireProfesseur};
const TEnsembleChamps ChampsMatiere{DecrirePlaceDebut, DecrireMotif, DecrireProfesseur,
                                    DecrireMatiere};
const TEnsembleChamps ChampsPlaces{DecrirePlaceDebut, DecrirePlaceFin, DecrireMotif,
                                   DecrireProfesseur, DecrireMatiere};

// Replacements are stored unsigned but read signed: 0xFFFFFFFE stands for -2. Above 0 the value is
// a teacher's number; 0 or below names none.
std::int32_t Signe(std::uint32_t v) { return static_cast<std::int32_t>(v); }

// A replacement value that names no teacher: negative.
bool SansProfesseur(std::uint32_t v) { return Signe(v) < 0; }

const TypeInfosBase& Infos() { return WinPreference::InfosBaseCourante(); }

// An absence ends at or after its start (compared unsigned, as its check does).
bool PlacesEnOrdre(std::int32_t debut, std::int32_t fin) {
  // Read as unsigned, a negative start becomes a huge number: -1 is 4294967295 and fails against
  // an end of 20. Equal places pass, so an absence of one place, 5 to 5, is in order.
  return static_cast<std::uint32_t>(debut) <= static_cast<std::uint32_t>(fin);
}
bool PlacesEnOrdre(const void* article) {
  const A& a = *static_cast<const A*>(article);
  return PlacesEnOrdre(a.PlaceDebut, a.PlaceFin);
}

// The places a setter may give the current absence: in order, unless the
// absence is already out of order (the frame refuses the same changes; this
// answer comes first, so that a refused change dates no course).
bool PlacesAdmises(std::int32_t debut, std::int32_t fin) {
  return PlacesEnOrdre(debut, fin) || !PlacesEnOrdre(Unite().Tampon());
}

// Never below 1, because the week, day and date calculations divide by it.
std::int32_t PlacesParJour() { return std::max(Infos().PlacesParJour, 1); }

// A teacher an absence may name: a live teacher, neither the default one
// nor the undesignated one.
bool ProfesseurValide(std::uint32_t numero) {
  return WinProfesseur::ExisteProfesseur(numero) &&
         numero != WinProfesseur::NumeroProfesseurParDefaut() &&
         numero != WinProfesseur::NumeroProfesseurNonDesigne();
}

// After a change of an absence: the automatic export of the absences told,
// the courses it covers dated.
void Signaler() {
  UniteTable::SignalerModificationExport(1);
}

void EffetsChangement() {
  Signaler();
  // Works on the places now in the buffer. Courses that only the former places covered are dated
  // by the setters themselves, before they write.
  NoterModificationCoursAbsence(Now());
}

// The setters of places, replacement and subject: the letters' follow-up
// back to 0 as well.
void EffetsModification() {
  // SuiviCourrier is declared without an effect, so this nested setter does not come back here; a
  // follow-up already at 0 costs no command.
  if (Unite().Tampon()->SuiviCourrier != 0) ModifierSuiviCourrierAbsenceCourante(0);
  EffetsChangement();
}

bool Verifier(bool corriger, bool signaler) {
  // The first check that fails ends the chain, so the later ones are not run. Reason, teacher and
  // order of places come with no repair; the replacement and the subject have one, made through
  // their setters.
  return VerifierMotifAbsenceCourante(corriger, signaler) &&
         VerifierProfesseurAbsenceCourante(corriger, signaler) &&
         VerifierRemplacantAbsenceCourante(corriger, signaler) &&
         VerifierMatiereAbsenceCourante(corriger, signaler) &&
         VerifierOrdrePlacesAbsenceCourante(corriger, signaler);
}

// The weeks [premiere, derniere] of the set, as runs.
std::vector<std::pair<int, int>> Series(const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::pair<int, int>> series;
  for (int s = 1; s <= 53; ++s) {
    if (!semaines.Contient(s)) continue;
    // Weeks 3, 4, 5 and 9 give (3, 5) and (9, 9): a week directly after the last run extends it,
    // another one opens a new run.
    if (!series.empty() && series.back().second == s - 1)
      series.back().second = s;
    else
      series.emplace_back(s, s);
  }
  return series;
}

// A merged absence takes its place in the target: its places converted,
// cut to the weeks of the merge when asked, added unless the teacher is
// already absent over it. The first absence added stands for it.
std::uint32_t Placer(std::uint32_t, const TContexteFusion& contexte) {
  // The number received is not used: the record to place is the one in the unit's buffer. A result
  // of 0 means that nothing was added.
  const auto* donnees = static_cast<const TDonneesFusion*>(contexte.Donnees);
  const std::uint8_t options = WinFusion::Options(donnees);
  if (!(options & WinFusion::CalendriersCompatibles) && !(donnees && donnees->FusionAbsences))
    return 0;
  // A copy is kept because the search for a covering absence below makes other records current and
  // overwrites the buffer.
  A copie = *Unite().Tampon();
  std::int32_t debut = copie.PlaceDebut, fin = copie.PlaceFin;
  if (!ConvertirPlacesAbsenceEntreBases(contexte, debut, fin,
                                        donnees ? donnees->DecalageHoraire : 0))
    return 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> morceaux;
  if ((options & WinFusion::CalendriersGardes) && donnees) {
    const TypeInfosBase& cible = WinPreference::InfosBase(contexte.BaseCible);
    const std::int32_t ppj = std::max(cible.PlacesParJour, 1), semaine = 7 * ppj;
    TypeDomaineHebdomadaire semaines{};
    TMethodesDomaine::DomaineEntreDates(semaines, cible.DateDebutAnnee + debut / ppj,
                                        cible.DateDebutAnnee + fin / ppj, cible.DateDebutAnnee);
    const TypeDomaineHebdomadaire gardees = semaines * donnees->Semaines;
    if (gardees.Vide()) return 0;
    const std::vector<std::pair<int, int>> toutes = Series(semaines);
    const int premiere = toutes.empty() ? 0 : toutes.front().first;
    const int derniere = toutes.empty() ? 0 : toutes.back().second;
    // The outer ends keep their exact places, the inner cuts fall on week boundaries. With 70
    // places a week, an absence from 25 to 200 touches weeks 1 to 3; if weeks 1 and 3 are kept,
    // the pieces are 25 to 69 and 140 to 200.
    for (const auto& [a, b] : Series(gardees))
      morceaux.emplace_back(a == premiere ? debut : (a - 1) * semaine,
                            b == derniere ? fin : b * semaine - 1);
  } else {
    morceaux.emplace_back(debut, fin);
  }
  std::uint32_t premiereCopie = 0;
  for (const auto& [d, f] : morceaux) {
    // Only a single absence holding the whole piece prevents it; a partial overlap does not.
    if (ExisteAbsenceCouvrant(copie.Professeur, d, f)) continue;
    // The walk just made may have left another record in the buffer, so the whole record is set
    // again from the copy before the piece's places go in.
    A* a = Unite().Tampon();
    *a = copie;
    a->PlaceDebut = d;
    a->PlaceFin = f;
    if (InsererAbsenceCourante() && premiereCopie == 0) premiereCopie = Unite().NumeroCourant();
  }
  return premiereCopie;
}

TDescriptionTable Description() {
  TDescripteur<A> t("ABSENCE", CodeTable, "Absence", "Absence", "l' absence");
  // SuiviCourrier, the last of these setters, has no effect attached: EffetsModification would put
  // the value just written back to 0.
  t.Modificateur(ChampPlaceDebut, &A::PlaceDebut, TOptionsModificateur{.Effet = EffetsModification})
      .Modificateur(ChampPlaceFin, &A::PlaceFin, TOptionsModificateur{.Effet = EffetsModification})
      // No replacement, or a teacher the check admits: never the default
      // or the undesignated teacher, which the check would take away.
      .Modificateur(ChampRemplacant, &A::Remplacant,
                    {.Effet = EffetsModification,
                     .Admettre =
                         [](const void*, const void* valeur) {
                           const std::int32_t r = Signe(*static_cast<const std::uint32_t*>(valeur));
                           return r <= 0 || ProfesseurValide(static_cast<std::uint32_t>(r));
                         }})
      .Modificateur(ChampMatiere, &A::Matiere, TOptionsModificateur{.Effet = EffetsModification})
      .Modificateur(ChampSuiviCourrier, &A::SuiviCourrier,
                    TOptionsModificateur{.CodeCommande = CodeSuiviCourrier});
  // The checks are the table's own (the teacher may be neither default
  // teacher, the replacement is reset to none).
  t.Reference(&A::Motif, "NumeroMotif", "MOTIFABSENCE",
              {.NonVerifiee = true, .Suppression = TSuppression::Supprimer, .Utilisation = 1});
  // Deleting the absent teacher deletes the absence, while deleting the replacement only empties
  // that field and deleting the subject puts the default one back.
  t.Reference(&A::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.NonVerifiee = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = 2,
               .ChampsDescription = {WinProfesseur::DecrireNom, WinProfesseur::DecrirePrenom}});
  t.Reference(&A::Remplacant, "NumeroRemplacant", "PROFESSEUR",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .ValeurPropre = &SansProfesseur,
               .Champ = ChampRemplacant,
               .Suppression = TSuppression::Vider,
               .Utilisation = 3,
               .ChampsDescription = {WinProfesseur::DecrireNom, WinProfesseur::DecrirePrenom}});
  t.Reference(&A::Matiere, "NumeroMatiere", "MATIERE",
              {.NonVerifiee = true,
               .Champ = ChampMatiere,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 19,
               .ChampsDescription = {WinMatiere::DecrireLibelle}});

  // Every layout begins with the same fields; the subject came with version
  // 11, the letters' follow-up with 12.0.2.
  const auto communs = [&t] {
    // These calls apply to the layout opened last, so communs must follow each Disposition before
    // another one is opened.
    t.Champ(&A::Ident, 0)
        .Champ(&A::PlaceDebut, 4)
        .Champ(&A::PlaceFin, 8)
        .Champ(&A::Motif, 12)
        .Champ(&A::Professeur, 16)
        .Champ(&A::Remplacant, 20);
  };
  t.Disposition(TailleFichier);
  communs();
  t.Champ(&A::Matiere, 24).Champ(&A::SuiviCourrier, 28);
  // Files before version 11 name no subject: the default one (the record
  // numbered 1 is not necessarily the default subject).
  t.Disposition(24, AvantVersion(11));
  communs();
  t.ApresDecodage([](const std::uint8_t*, A& a) {
    a.Matiere = WinMatiere::NumeroMatiereParDefaut();
    return true;
  });
  t.Disposition(28, AvantVersion(12, 0, 2));
  communs();
  t.Champ(&A::Matiere, 24);
  // Old-format files before version 10: the teachers as places of the old
  // resource table; a replacement without a copy leaves none.
  t.DispositionAncienFormat(20, AvantVersion(10))
      .Constante(&A::Professeur, 0)
      .Correspondance(&A::Motif, 4, TCopieAbsente::Refuser)
      .Champ(&A::PlaceDebut, 8)
      .Champ(&A::PlaceFin, 12)
      .Constante(&A::Remplacant, 0)
      .ApresDecodage([](const std::uint8_t* f, A& a) {
        // The old record names its teacher at offset 0 and the replacement at 16. If the lookup is
        // not installed or gives no teacher, the record is refused; a replacement that is not
        // found is stored as 0 and the record kept.
        const auto& trouver = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
        if (!trouver) return false;
        a.Professeur = trouver(OctetsFichier::Lire32(f));
        if (a.Professeur == 0) return false;
        const std::int32_t remplacant = Signe(OctetsFichier::Lire32(f + 16));
        a.Remplacant = remplacant > 0 ? trouver(static_cast<std::uint32_t>(remplacant)) : 0;
        a.Matiere = WinMatiere::NumeroMatiereParDefaut();
        return true;
      });

  // Unique: one teacher cannot have two absences with the same reason starting at the same place.
  t.Index(IndexProfesseurMotif, true)
      .Segment(&A::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&A::Motif, Comparai::ComparaisonCardinaux)
      .Segment(&A::PlaceDebut, Comparai::ComparaisonEntiersLongs);
  t.Index(IndexProfesseurDebut, false)
      .Segment(&A::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&A::PlaceDebut, Comparai::ComparaisonEntiersLongs)
      .Segment(&A::Motif, Comparai::ComparaisonCardinaux);
  t.Index(IndexProfesseurFin, false)
      .Segment(&A::Professeur, Comparai::ComparaisonCardinaux)
      .Segment(&A::PlaceFin, Comparai::ComparaisonEntiersLongs);
  t.Index(IndexRemplacantFin, false)
      .Segment(&A::Remplacant, Comparai::ComparaisonCardinaux)
      .Segment(&A::PlaceFin, Comparai::ComparaisonEntiersLongs);

  t.Decrire(DecrirePlaceDebut, "PlaceDebut", &A::PlaceDebut)
      .Decrire(DecrirePlaceFin, "PlaceFin", &A::PlaceFin)
      .Decrire(DecrireMotif, "Motif", &A::Motif)
      .Decrire(DecrireProfesseur, "Professeur", &A::Professeur)
      .Decrire(DecrireRemplacant, "Remplacant", &A::Remplacant)
      .Decrire(DecrireMatiere, "Matiere", &A::Matiere);
  t.D.ChampsIdentification = ChampsPersonnes;
  t.D.Initialiser = [](void* article) {
    A& a = *static_cast<A*>(article);
    a.Motif = UniteTable::NumeroParDefautDe("MOTIFABSENCE");
    a.Matiere = WinMatiere::NumeroMatiereParDefaut();
  };
  t.D.VerifierAutres = &Verifier;
  // No setter puts the first place after the last.
  t.D.Invariant = [](const void* a) { return PlacesEnOrdre(a); };
  t.D.ApresInsertion = &EffetsChangement;
  // The courses are dated while the absence still covers them.
  t.Cascade([](std::uint32_t) { NoterModificationCoursAbsence(Now()); });
  // The cascade has already dated the courses; once the record is gone only the export is left to
  // tell.
  t.D.ApresSuppression = [](std::uint32_t) { Signaler(); };
  t.D.PlacerPourFusion = &Placer;
  return std::move(t).Description();
}

// The walk of the absences of an index whose field `champ` is the number,
// each made current.
bool ParcourirSelon(std::uint32_t index, std::uint32_t A::*champ, std::uint32_t numero,
                    const std::function<bool()>& action) {
  return Unite().Parcourir(index, action, [&] { return Unite().Tampon()->*champ == numero; });
}

// The same, each absence over several calendar weeks shown one piece per
// week (written in the store as it stands, without any change being noted),
// then put back as it was.
bool ParcourirParSemaine(std::uint32_t index, std::uint32_t A::*champ, std::uint32_t numero,
                         const std::function<bool()>& action) {
  void* h = Unite().Handle();
  return ParcourirSelon(index, champ, numero, [&] {
    const A avant = *Unite().Tampon();
    const std::uint32_t n = Unite().NumeroCourant();
    const std::int32_t semaine = PlacesParSemaineCalendaire();
    if (avant.PlaceDebut / semaine == avant.PlaceFin / semaine) return action();
    bool resultat = false;
    // With 70 places a week, an absence from 60 to 150 is shown as 60 to 69, 70 to 139 and 140 to
    // 150. The 64-bit bounds let debut step past an end near the 32-bit limit.
    for (std::int64_t debut = avant.PlaceDebut; debut <= avant.PlaceFin;) {
      const std::int64_t fin =
          std::min<std::int64_t>(avant.PlaceFin, (debut / semaine + 1) * semaine - 1);
      // The action may have moved to another record, so the absence is found again before each
      // piece; if it can no longer be reached, the walk of its pieces ends.
      if (!Xi::AllerA(h, n)) return resultat;
      A* a = Unite().Tampon();
      a->PlaceDebut = static_cast<std::int32_t>(debut);
      a->PlaceFin = static_cast<std::int32_t>(fin);
      Xi::Modifier(h);
      resultat = action();
      debut = fin + 1;
    }
    // The pieces changed places that are index keys, so the full range must be back in the store
    // before the outer walk looks for its next absence.
    if (Xi::AllerA(h, n)) {
      *Unite().Tampon() = avant;
      Xi::Modifier(h);
    }
    return resultat;
  });
}

bool JourOuvre(const TypeInfosBase& infos, std::int64_t indice) {
  // Adding 7 after the first remainder keeps the index within 0 to 6 for days before the start of
  // the year: -1 gives 6, and 8 gives 1.
  return infos.JoursOuvres[static_cast<std::size_t>(((indice % 7) + 7) % 7)] != 0;
}

bool JourFerie(TDateTime date) { return WinJourFerie::EstJourFerie(date); }

}  // namespace

TTableDe<TAbsence>& Unite() {
  static TTableDe<TAbsence> unite(Description());
  return unite;
}

bool VerifierMotifAbsenceCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroMotif incorrect pour l' absence ", ChampsPersonnes,
      [] { return UniteTable::ExisteDans("MOTIFABSENCE", Unite().Tampon()->Motif); }, {}, corriger,
      signaler);
}

bool VerifierProfesseurAbsenceCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroProfesseur incorrect pour l' absence ", ChampsPersonnes,
      [] { return ProfesseurValide(Unite().Tampon()->Professeur); }, {}, corriger, signaler);
}

bool VerifierRemplacantAbsenceCourante(bool corriger, bool signaler) {
  // The repair uses the ordinary setter, so the courses are dated and the letters' follow-up goes
  // back to 0 as for another change.
  return Unite().VerifierRegle(
      "NumeroRemplacant incorrect pour l' absence ", ChampsPersonnes,
      [] {
        const std::uint32_t r = Unite().Tampon()->Remplacant;
        return Signe(r) <= 0 || ProfesseurValide(r);
      },
      [] { ModifierRemplacantAbsenceCourante(SansRemplacant); }, corriger, signaler);
}

bool VerifierMatiereAbsenceCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroMatiere incorrect pour l' absence ", ChampsMatiere,
      [] { return WinMatiere::ExisteMatiere(Unite().Tampon()->Matiere); },
      [] { ModifierMatiereAbsenceCourante(WinMatiere::NumeroMatiereParDefaut()); }, corriger,
      signaler, &ChampsMatiere);
}

bool VerifierOrdrePlacesAbsenceCourante(bool corriger, bool signaler) {
  return Unite().VerifierRegle("Place début > place fin pour l' absence !!", ChampsPlaces,
                               [] { return PlacesEnOrdre(Unite().Tampon()); }, {}, corriger,
                               signaler, &ChampsMatiere);
}

std::int32_t RemplacantAbsenceCourante() { return Signe(Unite().ValeurCourante(&A::Remplacant)); }

std::int32_t RemplacantAbsence(std::uint32_t numero) {
  return Signe(Unite().Valeur(numero, &A::Remplacant));
}

bool CreerAbsence(std::int32_t debut, std::int32_t fin, std::uint32_t motif,
                  std::uint32_t professeur, std::int32_t remplacant, std::uint32_t matiere) {
  // The teachers the check admits: neither the default nor the
  // undesignated teacher.
  if (!UniteTable::ExisteDans("MOTIFABSENCE", motif) || !ProfesseurValide(professeur) ||
      (remplacant > 0 && !ProfesseurValide(static_cast<std::uint32_t>(remplacant))) ||
      !WinMatiere::ExisteMatiere(matiere))
    return false;
  return Unite().Creer([&](void* article) {
    A& a = *static_cast<A*>(article);
    a.PlaceDebut = debut;
    a.PlaceFin = fin;
    a.Motif = motif;
    a.Professeur = professeur;
    a.Remplacant = static_cast<std::uint32_t>(remplacant);
    a.Matiere = matiere;
  });
}

bool ModifierPlaceDebutAbsenceCourante(std::int32_t place) {
  if (!Unite().NumeroCourant()) return Unite().Modifier(ChampPlaceDebut, place);
  if (!PlacesAdmises(place, Unite().Tampon()->PlaceFin)) return false;
  // Dated once here with the old places and again by the effect with the new ones. Moving the
  // start from 60 to 80 leaves the courses at 60 to 79 covered only by the old range.
  NoterModificationCoursAbsence(Now());
  return Unite().Modifier(ChampPlaceDebut, place);
}

bool ModifierPlaceFinAbsenceCourante(std::int32_t place) {
  if (!Unite().NumeroCourant()) return Unite().Modifier(ChampPlaceFin, place);
  if (!PlacesAdmises(Unite().Tampon()->PlaceDebut, place)) return false;
  NoterModificationCoursAbsence(Now());
  return Unite().Modifier(ChampPlaceFin, place);
}

// Both ends change in one command because no order of the single setters suits every move: taking
// 10 to 20 to 30 to 40, start first, would pass through 30 to 20, which PlacesAdmises refuses.
bool ModifierPlacesAbsenceCourante(std::int32_t debut, std::int32_t fin) {
  if (!Unite().NumeroCourant() || !PlacesAdmises(debut, fin)) return false;
  NoterModificationCoursAbsence(Now());
  return Unite().ModifierCourant(
      ChampLesPlaces, {},
      [&](void* article) {
        A& a = *static_cast<A*>(article);
        a.PlaceDebut = debut;
        a.PlaceFin = fin;
      },
      EffetsModification);
}

bool ModifierRemplacantAbsenceCourante(std::int32_t remplacant) {
  if (!Unite().NumeroCourant() || remplacant < -2) return false;
  // The outgoing replacement is recorded with these courses first; the effect then records the new
  // one.
  NoterModificationCoursAbsence(Now());
  // Checking the new teacher can move the teachers' table, so its position is held until the
  // return.
  TGardePosition garde(WinProfesseur::Unite());
  return Unite().Modifier(ChampRemplacant, static_cast<std::uint32_t>(remplacant));
}

bool ModifierMatiereAbsenceCourante(std::uint32_t matiere) {
  // No dating beforehand: the subject changes neither the places nor the people, so the courses
  // dated by the effect are the same ones.
  TGardePosition garde(WinMatiere::Unite());
  return Unite().Modifier(ChampMatiere, matiere);
}

bool ModifierSuiviCourrierAbsenceCourante(std::int32_t suivi) {
  return Unite().Modifier(ChampSuiviCourrier, suivi);
}

bool ModifierSuiviCourrierAbsence(std::uint32_t numero, std::int32_t suivi) {
  return Unite().Modifier(numero, ChampSuiviCourrier, suivi);
}

void SupprimerToutesLesAbsences() {
  if (!Unite().Handle()) return;
  {
    WinTraitement::TCommandeEnCours commande(Unite().Code(3, 2));
    ParcourirAbsences(0, [] {
      SupprimerAbsenceCourante(true);
      return false;
    });
  }
  CreerAbsencesParDefaut();
}

bool AjouterAbsenceCouranteALaListe(TListeNumeros& liste) {
  if (const std::uint32_t n = Unite().NumeroCourant()) Traces::InsererTrie(n, liste);
  return false;
}

// ---- Year places

std::int32_t PlacesParSemaineCalendaire() { return 7 * PlacesParJour(); }

int SemaineDePlace(std::int32_t place) { return place / PlacesParSemaineCalendaire() + 1; }

// Days run from 0, the weekday of the first day of the year: with 10 places a day, place 139 is on
// day 13, index 6, and SemaineDePlace puts it in week 2.
int IndiceJourDePlace(std::int32_t place) { return (place / PlacesParJour()) % 7; }

TDateTime DateDePlace(std::int32_t place) {
  return Infos().DateDebutAnnee + static_cast<double>(place / PlacesParJour());
}

// ---- Queries

namespace {

// The first absence of the index (by teacher or replacement, then last
// place) of that number ending at or after the place covers it.
bool Couvrant(std::uint32_t index, std::uint32_t A::*champ, std::uint32_t numero,
              std::int32_t place) {
  TTableDe<A>& u = Unite();
  void* h = u.Handle();
  // 0 is refused because absences without a replacement hold 0 and would match.
  if (!h || numero == 0) return false;
  A* a = u.Tampon();
  u.Initialiser(a);
  a->*champ = numero;
  a->PlaceFin = place;
  Xi::Chercher(h, index);
  // The search can stop on the next number's first absence, hence the test of the field as well as
  // of the places.
  return Xi::Statut > 0 && u.Tampon()->*champ == numero && u.Tampon()->PlaceFin >= place &&
         u.Tampon()->PlaceDebut <= place;
}

bool CouvertePar(std::uint32_t index, std::uint32_t A::*champ, std::uint32_t numero,
                 std::int32_t place) {
  // Couvrant overwrites the buffer even when it finds nothing, so a plain question needs the
  // guard; the AllerA functions go without it and leave the absence found current.
  TGardePosition garde(Unite());
  return Couvrant(index, champ, numero, place);
}

}  // namespace

bool AllerAAbsenceCouvrant(std::uint32_t professeur, std::int32_t place) {
  return Couvrant(IndexProfesseurFin, &A::Professeur, professeur, place);
}

bool AllerAAbsenceRemplaceeCouvrant(std::uint32_t remplacant, std::int32_t place) {
  return Couvrant(IndexRemplacantFin, &A::Remplacant, remplacant, place);
}

bool EstProfesseurAbsent(std::uint32_t professeur, std::int32_t place) {
  return CouvertePar(IndexProfesseurFin, &A::Professeur, professeur, place);
}

bool EstProfesseurCourantAbsent(std::int32_t place) {
  return EstProfesseurAbsent(WinProfesseur::Unite().NumeroCourant(), place);
}

bool EstProfesseurCourantRemplacant(std::int32_t place) {
  return CouvertePar(IndexRemplacantFin, &A::Remplacant, WinProfesseur::Unite().NumeroCourant(),
                     place);
}

bool ExisteAbsenceCouvrant(std::uint32_t professeur, std::int32_t debut, std::int32_t fin) {
  // One absence must hold the whole range: 0 to 9 followed by 10 to 19 does not cover 5 to 15.
  return ParcourirAbsencesDuProfesseur(professeur, [&] {
    const A& a = *Unite().Tampon();
    return a.PlaceDebut <= debut && a.PlaceFin >= fin;
  });
}

bool ExisteAbsenceHorsSemaines(int premiere, int derniere) {
  return ParcourirAbsences(IndexProfesseurDebut, [&] {
    const A& a = *Unite().Tampon();
    const int d = SemaineDePlace(a.PlaceDebut), f = SemaineDePlace(a.PlaceFin);
    return d < premiere || d > derniere || f < premiere || f > derniere;
  });
}

// ---- Grouping

void RegrouperAbsencesContinuesProf(std::uint32_t professeur) {
  WinTraitement::TCommandeEnCours commande(Unite().Code(2, ChampRegrouper));
  // RegrouperToutesLesAbsences walks the teachers while calling this, so their position must be as
  // it was on return.
  TGardePosition gardeProfesseurs(WinProfesseur::Unite());
  if (!WinProfesseur::ExisteProfesseur(professeur) || !Unite().Handle()) return;
  TGardePosition garde(Unite());
  const TypeInfosBase& infos = Infos();
  const std::int32_t ppj = PlacesParJour();
  bool unOuvre = false;
  for (std::uint8_t j : infos.JoursOuvres) unOuvre = unOuvre || j != 0;
  // The numbers are gathered before any change, because deleting absences in the middle of the
  // walk could disturb it.
  std::vector<std::uint32_t> numeros;
  ParcourirSelon(IndexProfesseurDebut, &A::Professeur, professeur, [&] {
    numeros.push_back(Unite().NumeroCourant());
    return false;
  });
  bool avecPrecedente = false;
  A p{};
  std::uint32_t numeroP = 0;
  for (std::uint32_t n : numeros) {
    if (!AllerAAbsence(n)) continue;
    const A c = *Unite().Tampon();
    if (!avecPrecedente) {
      p = c;
      numeroP = n;
      avecPrecedente = true;
      continue;
    }
    // The end of P carried over the days not worked that follow it.
    std::int64_t finP = p.PlaceFin;
    // With 10 places a day and days 5 and 6 not worked, an end at 49 moves to 59, then 69; place
    // 70 falls on a worked day and stops it. An end at 45 stays, since place 46 is on the same
    // worked day. Seven steps go round the whole week.
    for (int i = 0; unOuvre && i < 7 && !JourOuvre(infos, (finP + 1) / ppj); ++i) finP += ppj;
    const bool memes = c.Motif == p.Motif && c.Professeur == p.Professeur &&
                       c.Remplacant == p.Remplacant && c.Matiere == p.Matiere;
    bool suite = memes && c.PlaceDebut == finP + 1;
    // A second test for when both sides fall on day boundaries: C may also begin on one of the
    // days skipped. In the same example, C starting at 50 is on day 5, before the worked day 7,
    // and so continues P.
    if (!suite && memes && (finP + 1) % ppj == 0 && c.PlaceDebut % ppj == 0) {
      std::int64_t jour = (finP + 1) / ppj;
      for (int i = 0; unOuvre && i < 7 && !JourOuvre(infos, jour); ++i) ++jour;
      suite = jour >= c.PlaceDebut / ppj;
    }
    if (suite) {
      // An absence inside the one before it does not shorten it.
      const std::int32_t fin = std::max(p.PlaceFin, c.PlaceFin);
      // C is still the current record here, so it goes first; P is then made current to take the
      // later end. The copy p follows only when the change was accepted, since the next absence is
      // compared with it.
      SupprimerAbsenceCourante(false);
      if (AllerAAbsence(numeroP) && ModifierPlaceFinAbsenceCourante(fin)) p.PlaceFin = fin;
    } else {
      p = c;
      numeroP = n;
    }
  }
}

void RegrouperToutesLesAbsences() {
  WinProfesseur::ParcourirProfesseurs(0, [] {
    RegrouperAbsencesContinuesProf(WinProfesseur::Unite().NumeroCourant());
    return false;
  });
  if (Services.RafraichirAffichagesAbsences) Services.RafraichirAffichagesAbsences();
}

// ---- Walkers

bool ParcourirAbsencesDuProfesseur(std::uint32_t professeur, const std::function<bool()>& action) {
  return ParcourirSelon(IndexProfesseurMotif, &A::Professeur, professeur, action);
}

bool ParcourirAbsencesDuProfesseurCourant(const std::function<bool()>& action) {
  return ParcourirAbsencesDuProfesseur(WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirAbsencesDuRemplacant(std::uint32_t remplacant, const std::function<bool()>& action) {
  return ParcourirSelon(IndexRemplacantFin, &A::Remplacant, remplacant, action);
}

bool ParcourirAbsencesDuRemplacantCourant(const std::function<bool()>& action) {
  return ParcourirAbsencesDuRemplacant(WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirAbsencesDuMotif(std::uint32_t motif, const std::function<bool()>& action) {
  // No declared index begins with the reason or the subject, so this goes through index 0 and
  // relies on the test in ParcourirSelon.
  return ParcourirSelon(0, &A::Motif, motif, action);
}

bool ParcourirAbsencesDuMotifCourant(const std::function<bool()>& action) {
  TUniteTable* motifs = UniteTable::Trouver("MOTIFABSENCE");
  return motifs && ParcourirAbsencesDuMotif(motifs->NumeroCourant(), action);
}

bool ParcourirAbsencesDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  return ParcourirSelon(0, &A::Matiere, matiere, action);
}

bool ParcourirAbsencesDeLaMatiereCourante(const std::function<bool()>& action) {
  return ParcourirAbsencesDeLaMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

bool ParcourirAbsencesDuProfesseurParSemaine(std::uint32_t professeur,
                                             const std::function<bool()>& action) {
  return ParcourirParSemaine(IndexProfesseurDebut, &A::Professeur, professeur, action);
}

bool ParcourirAbsencesDuProfesseurCourantParSemaine(const std::function<bool()>& action) {
  return ParcourirAbsencesDuProfesseurParSemaine(WinProfesseur::Unite().NumeroCourant(), action);
}

bool ParcourirAbsencesDuRemplacantParSemaine(std::uint32_t remplacant,
                                             const std::function<bool()>& action) {
  return ParcourirParSemaine(IndexRemplacantFin, &A::Remplacant, remplacant, action);
}

bool ParcourirAbsencesDuRemplacantCourantParSemaine(const std::function<bool()>& action) {
  return ParcourirAbsencesDuRemplacantParSemaine(WinProfesseur::Unite().NumeroCourant(), action);
}

// ---- Courses of an absence

bool ParcourirCoursAbsenceCourante(const std::function<bool(std::int32_t placeAnnee)>& action) {
  if (Unite().NumeroCourant() == 0) return false;
  const A a = *Unite().Tampon();
  const std::int32_t semaine = PlacesParSemaineCalendaire();
  // A course's weeks are 1 to 52: the weeks after them hold none.
  for (int w = std::max(1, SemaineDePlace(a.PlaceDebut)); w <= 53; ++w) {
    const std::int64_t debutSemaine = static_cast<std::int64_t>(w - 1) * semaine;
    if (a.PlaceFin < debutSemaine) break;
    const std::int64_t debut = std::max<std::int64_t>(a.PlaceDebut, debutSemaine);
    const std::int64_t fin = std::min<std::int64_t>(a.PlaceFin, debutSemaine + semaine - 1);
    const bool arret = WinDerniereModifAbsenceCours::ParcourirCoursDuProfesseur(
        a.Professeur, w, [&](const TCoursVu& c) {
          // Without the hook, the place is the course's place in the week added to the week's
          // first place: place 12 in week 3, with 70 places a week, gives 152.
          const std::int64_t place = Services.PlaceAnneeCours
                                         ? Services.PlaceAnneeCours(w, c.Place, c.RangCalendrier)
                                         : debutSemaine + c.Place;
          // A partial overlap counts. For an absence from 60, a course of 4 places at 58 holds 58
          // to 61 and is kept; one of 2 holds 58 to 59 and is passed over, as are courses not
          // given in week w.
          if (place > fin || place + c.Duree - 1 < debut || !c.Semaines.Contient(w)) return false;
          if (JourFerie(DateDePlace(static_cast<std::int32_t>(place)))) return false;
          return action(static_cast<std::int32_t>(place));
        });
    if (arret) return true;
  }
  return false;
}

void NoterModificationCoursAbsence(TDateTime date) {
  if (Unite().NumeroCourant() == 0) return;
  // Records the absent teacher, the replacement and the day of each course, so it must run while
  // the absence is current and holds the values to record.
  const A a = *Unite().Tampon();
  ParcourirCoursAbsenceCourante([&](std::int32_t place) {
    WinDerniereModifAbsenceCours::MemoriserModificationAbsence(a.Professeur, Signe(a.Remplacant),
                                                               date, DateDePlace(place));
    return false;
  });
}

// ---- Merge

bool ConvertirPlacesAbsenceEntreBases(const TContexteFusion& contexte, std::int32_t& debut,
                                      std::int32_t& fin, std::int32_t decalageHeures) {
  const TypeInfosBase& s = WinPreference::InfosBase(contexte.BaseSource);
  const TypeInfosBase& t = WinPreference::InfosBase(contexte.BaseCible);
  const std::int64_t sppj = std::max(s.PlacesParJour, 1), tppj = std::max(t.PlacesParJour, 1);
  const auto premier = static_cast<std::int64_t>(std::floor(t.DateDebutAnnee));
  const auto dernier = static_cast<std::int64_t>(std::floor(t.DateFinAnnee));
  const auto origine = static_cast<std::int64_t>(std::floor(s.DateDebutAnnee));
  std::int64_t jourDebut = origine + debut / sppj, jourFin = origine + fin / sppj;
  std::int64_t placeDebut = debut % sppj, placeFin = fin % sppj;
  if (jourDebut > dernier || jourFin < premier) return false;
  // An absence begun before the target's year starts at the first place of its first day. The end
  // is cut likewise, to the last place of the last day, still counted in source places at this
  // point.
  if (jourDebut < premier) {
    jourDebut = premier;
    placeDebut = 0;
  }
  if (jourFin > dernier) {
    jourFin = dernier;
    placeFin = sppj - 1;
  }
  // The shift is given in hours and turned into target places: a shift of 1 at 2 places an hour
  // adds 2.
  const auto convertir = [&](std::int64_t places) {
    return static_cast<std::int64_t>(WinMultiBases::ConvertirNombreDePlaces(
               static_cast<std::uint32_t>(places), contexte.BaseSource, contexte.BaseCible)) +
           static_cast<std::int64_t>(decalageHeures) * t.PlacesParHeure;
  };
  const auto libre = [&](std::int64_t jour) {
    return !JourOuvre(t, jour - premier) || JourFerie(static_cast<TDateTime>(jour));
  };
  // A start at the beginning of a day stays there, without conversion or shift; another one, if
  // pushed past the day's end, moves to the next day.
  if (placeDebut != 0) {
    placeDebut = std::max<std::int64_t>(convertir(placeDebut), 0);
    if (placeDebut >= tppj) {
      ++jourDebut;
      placeDebut = 0;
    }
  }
  // Days off are dropped from the front, and a start moved to another day begins with that day.
  while (jourDebut <= jourFin && libre(jourDebut)) {
    ++jourDebut;
    placeDebut = 0;
  }
  if (placeFin == sppj - 1) {
    placeFin = tppj - 1;
  } else {
    // The end is inclusive, so the count of places up to it is converted and 1 taken off. If one
    // source place is worth two of the target and there is no shift, an end at 5 becomes 12 - 1 =
    // 11, where converting 5 itself would give 10 and lose a place.
    placeFin = convertir(placeFin + 1) - 1;
    if (placeFin < 0) {
      --jourFin;
      placeFin = tppj - 1;
    } else if (placeFin > tppj - 1) {
      placeFin = tppj - 1;
    }
  }
  // Days off are dropped from the back too. If no day is left, jourFin is below jourDebut and the
  // range comes out reversed.
  while (jourFin >= jourDebut && libre(jourFin)) {
    --jourFin;
    placeFin = tppj - 1;
  }
  if (jourFin < premier || jourDebut > dernier) return false;
  const std::int64_t d = placeDebut + (jourDebut - premier) * tppj;
  const std::int64_t f = placeFin + (jourFin - premier) * tppj;
  // A reversed range means that no worked day remained, or that start and end crossed in the
  // conversion. debut and fin are written only after this test, so a false leaves the caller's
  // values untouched.
  if (f < d || f > INT32_MAX) return false;
  debut = static_cast<std::int32_t>(d);
  fin = static_cast<std::int32_t>(f);
  return true;
}

void Initialiser() {
  Crochets::Declarer("WinAbsence::Services", "zem_model", Services,
                     {
                         ZEM_CROCHET(TServices, PlaceAnneeCours, "WinAbsen"),
                         ZEM_CROCHET(TServices, RafraichirAffichagesAbsences, "WinAbsen"),
                         ZEM_CROCHET(TServices, ActualiserAbsences, "WinAbsen"),
                         ZEM_CROCHET(TServices, ActualiserAbsencesDuCours, "WinAbsen"),
                     });
  Unite().Reinitialiser();
  // The hooks are emptied last, so what was installed in Services before this call is lost; the
  // uses above test for an empty hook first.
  Services = TServices{};
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinAbsence
