/*
 * Defines the table of meeting sessions and the operations on it. Description tells the table
 * engine how a session is stored, described, initialized, deleted and merged; Unite builds the
 * table from it once and shares it with every function here. Several functions act on the current
 * record in the table's buffer, so the caller must first move to the session. The session shown is
 * kept apart, as a number that is adjusted after a read and reset with the table.
 */
#include "model/meetings/WinSessionRencontre.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "framework/Format.h"
#include "framework/Regional.h"
#include "model/WinTraitement.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPreference.h"
#include "store/WinFusion.h"

namespace zem::WinSessionRencontre {

namespace {

using S = TSessionRencontre;

std::string Minutes(std::int32_t m) { return std::to_string(m); }

// Called once, by the static table in Unite. The lambdas stored in it run much later, so they
// capture nothing from this function.
TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "SessionRencontre", "SessionRencontre",
                    "la SessionRencontre");
  t.Modificateur(ChampLibelle, &S::Libelle, TOptionsModificateur{.Mot = "LIBELLE"})
      .Modificateur(ChampJour, &S::Jour, TOptionsModificateur{.Mot = "JOUR"})
      .Modificateur(ChampDebutSession, &S::DebutSession, TOptionsModificateur{.Mot = "DEBUT"})
      .Modificateur(ChampDuree, &S::Duree, TOptionsModificateur{.Mot = "DUREE"})
      .Modificateur(ChampPeriode, &S::Periode, TOptionsModificateur{.Mot = "PERIODE"})
      .Modificateur(ChampDureeRencontre, &S::DureeRencontre,
                    TOptionsModificateur{.Mot = "DUREERENCONTRE"})
      .Modificateur(ChampDureeInterProfesseurs, &S::DureeInterRencontresProfesseurs,
                    TOptionsModificateur{.Mot = "DUREEINTERRENCONTRESPROFESSEURS"})
      .Modificateur(ChampDureeInterResponsables, &S::DureeInterRencontresResponsables,
                    TOptionsModificateur{.Mot = "DUREEINTERRENCONTRESRESPONSABLES"});
  t.MotsCommandes("SESSIONSRENCONTRE", WinTraitement::TGenreMot::Feminin);
  // A deleted period gives its sessions the full-year period; those that
  // cannot take it go.
  t.Reference(&S::Periode, "NumeroPeriode", "PERIODE",
              {.Champ = ChampPeriode,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {3}});
  TEffetSuppression restantes;
  restantes.Etape = "NumeroPeriodeRestante";
  restantes.Action = TSuppression::Supprimer;
  t.EffetSuppression(&S::Periode, std::move(restantes));
  // The offsets common to both file layouts, written once so that they cannot diverge. The name, a
  // length byte and 25 characters, fills 4 to 29, and two zero bytes bring the day to 32.
  const auto champs = [&t] {
    t.Champ(&S::Ident, 0)
        .Champ(&S::Libelle, 4)
        .Zeros(30, 2)
        .Champ(&S::Jour, 32)
        .Champ(&S::DebutSession, 40)
        .Champ(&S::Duree, 44)
        .Champ(&S::Periode, 48)
        .Champ(&S::DureeRencontre, 52);
  };
  t.Disposition(TailleFichier);
  champs();
  // Only the present layout stores the two gaps between meetings, after the common fields.
  t.Champ(&S::DureeInterRencontresProfesseurs, 56).Champ(&S::DureeInterRencontresResponsables, 60);
  t.Disposition(TailleFichierAvant1005, AvantVersion(10, 0, 5, 0));
  champs();
  t.Constante(&S::DureeInterRencontresProfesseurs, 0)
      .Constante(&S::DureeInterRencontresResponsables, 0);
  t.Index(IndexLibelle, true).Segment(&S::Libelle, Comparai::ComparaisonString);
  t.Decrire(DecrireLibelle, "Libelle", &S::Libelle)
      .DecrireTexte(4, "Jour",
                    [](const S& s) { return FormatDateTime(Regional().FormatDateCourt, s.Jour); })
      .DecrireTexte(5, "DebutSession", [](const S& s) { return Minutes(s.DebutSession); })
      .DecrireTexte(6, "Duree", [](const S& s) { return Minutes(s.Duree); })
      .Decrire(DecrirePeriode, "Periode", &S::Periode)
      .DecrireTexte(8, "Duree Inter Rencontres Professeurs",
                    [](const S& s) { return Minutes(s.DureeInterRencontresProfesseurs); })
      .DecrireTexte(9, "Duree Inter Rencontres Responsables",
                    [](const S& s) { return Minutes(s.DureeInterRencontresResponsables); });
  t.D.ChampsIdentification = {DecrireLibelle};
  t.D.ChampsLibelle = {DecrireLibelle};
  // The default day is worked out when a record is initialized, not when the table is described,
  // so it follows the current date and the open base. The gaps between meetings are not set here.
  t.D.Initialiser = [](void* a) {
    S& s = *static_cast<S*>(a);
    s.Jour = JourParDefaut();
    s.DebutSession = DebutParDefaut;
    s.Duree = DureeParDefaut;
    s.Periode = WinPeriode::NumeroPeriodeAnneeComplete();
    s.DureeRencontre = DureeRencontreParDefaut;
  };
  // What goes with a session, in its order: its unavailabilities (those of
  // its people, then its own), its meetings and their parents, its classes,
  // its teachers' rooms.
  t.Cascade("DISPONIBILITERENCONTRE.NumeroSessionRencontre")
      .Cascade("DISPONIBILITERENCONTRE.NumeroParticipant")
      .Cascade("RENCONTRE.NumeroSessionRencontre")
      .Cascade("RELATIONCLASSESESSIONRENCONTRE.NumeroSession")
      .Cascade("RELATIONSESSIONRENCONTREPROFSALLE.NumeroSessionRencontre");
  // A merged session whose name the target already holds is not copied and
  // stands for nothing there: its classes and meetings are left out. A
  // merge run takes only the sessions its options list (those the user
  // chose, or every one of the open base's year); a conversion, or a copy
  // outside a run, takes them all.
  t.D.PlacerPourFusion = [](std::uint32_t source, const TContexteFusion& contexte) -> std::uint32_t {
    // The list filters only when options are present and the mode is 1. An empty list then takes
    // no session, and 0 tells that the session has no counterpart in the target.
    if (const auto* options = static_cast<const TDonneesFusion*>(contexte.Donnees);
        options && contexte.ModeDemande == 1 &&
        std::find(options->SessionsRencontres.begin(), options->SessionsRencontres.end(),
                  source) == options->SessionsRencontres.end())
      return 0;
    // A refused insertion also gives 0; otherwise the number is that of the record just inserted.
    return Unite().InsererCourant() ? Unite().NumeroCourant() : 0;
  };
  // Once read, the session shown is a session of the base.
  t.D.ApresLecture = [](TNetXi&) {
    const std::uint32_t n = NombreDeSessionsRencontre();
    std::uint32_t& courante = SessionRencontreCourante();
    // A number within the count is kept: among 3 sessions, 2 stays 2, while 0 or 5 becomes 1. With
    // no session at all it is left unchanged.
    if (n > 0 && (courante == 0 || courante > n)) courante = 1;
    return true;
  };
  // Empties the descriptor, so everything must have been declared on it before this line.
  return std::move(t).Description();
}

// The whole part of a TDateTime is the day and the fraction the time; comparing whole days keeps
// the hour from pushing a date out of a range.
TDateTime JourEntier(TDateTime d) { return std::floor(d); }

}  // namespace

TTableDe<TSessionRencontre>& Unite() {
  // Built at the first call, so code that runs during program start can use the table without
  // depending on initialization order.
  static TTableDe<TSessionRencontre> unite(Description());
  return unite;
}

// Returns a reference through which callers both read and change the session shown; 0 means none.
std::uint32_t& SessionRencontreCourante() {
  static std::uint32_t courante = 0;
  return courante;
}

TDateTime JourParDefaut() {
  const TDateTime aujourdhui = JourEntier(Date());
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  const TDateTime premier = JourEntier(infos.DateDebutAnnee);
  const TDateTime dernier = JourEntier(infos.DateFinAnnee);
  // Without a usable school year, either unset or ending before it starts, today is returned as it
  // is. Otherwise today is brought back to the nearest day of the year, both ends included.
  if (premier <= 0 || dernier < premier) return aujourdhui;
  if (aujourdhui < premier) return premier;
  if (aujourdhui > dernier) return dernier;
  return aujourdhui;
}

bool CreerSessionRencontre(std::string_view libelle, std::int32_t debutSession, std::int32_t duree,
                           TDateTime jour, std::int32_t dureeRencontre, std::uint32_t periode) {
  // The period is checked before anything is created, so no session can be made here with a period
  // that does not exist.
  if (!WinPeriode::ExistePeriode(periode)) {
    WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
    return false;
  }
  // The start, the duration and the day are stored as given, with no range check in this function.
  // The gaps between meetings are not among the values it fills in.
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    s.Libelle = libelle;
    s.DebutSession = debutSession;
    s.Duree = duree;
    s.Jour = jour;
    s.DureeRencontre = dureeRencontre;
    s.Periode = periode;
  });
}

bool AllerALaSessionRencontreDeLibelle(std::string_view libelle) {
  // The name is converted to the short string of 25 characters used as key, the form in which the
  // index is searched.
  return Unite().AllerALaCle(IndexLibelle, &S::Libelle, ShortString<25>(libelle));
}

bool AffecterPeriodeAnneeCompleteSessionRencontreCourante() {
  return ModifierPeriodeSessionRencontreCourante(WinPeriode::NumeroPeriodeAnneeComplete());
}

std::int32_t NombreDHeuresSessionRencontre(std::uint32_t numero) {
  S s{};
  if (!Unite().CopierArticle(numero, &s)) return 0;
  // Counts the clock hours the session touches, not its length: from 510 for 90 minutes the last
  // minute is 599, so hours 8 and 9 give 2. Without the -1, a session ending at 600 would also
  // count hour 10.
  const std::int32_t n = (s.DebutSession + s.Duree - 1) / 60 - s.DebutSession / 60 + 1;
  // An empty session starting on the hour gives 0, as 480 with duration 0 ends at 479, in the hour
  // before; it still counts as one hour.
  return n == 0 ? 1 : n;
}

std::string JourSessionRencontreEnChaine(std::uint32_t numero, std::string_view format) {
  S s{};
  // An unknown session gives an empty string; an empty format stands for the regional short date.
  if (!Unite().CopierArticle(numero, &s)) return {};
  return FormatDateTime(format.empty() ? std::string_view(Regional().FormatDateCourt) : format,
                        s.Jour);
}

bool SessionRencontreHorsDates(TDateTime dateDebut, TDateTime dateFin) {
  const S* s = Unite().Tampon();
  // Judges the current record. With none current the answer is false, so a caller that deletes on
  // true leaves things alone.
  if (!s || Unite().NumeroCourant() == 0) return false;
  const TDateTime jour = JourEntier(s->Jour);
  // The first and last days both belong to the range, whatever time the bounds carry.
  return jour < JourEntier(dateDebut) || jour > JourEntier(dateFin);
}

std::uint32_t SupprimerSessionsRencontreHorsDates(TDateTime dateDebut, TDateTime dateFin) {
  // Every record, whatever its number: after deletions the numbers of the
  // live records run past their count.
  std::vector<std::uint32_t> hors;
  Unite().Parcourir(0, [&] {
    // The walk makes each session current, which the test needs. Numbers are only collected here,
    // so that no record is deleted while the table is being walked; returning false lets the walk
    // go on.
    if (SessionRencontreHorsDates(dateDebut, dateFin)) hors.push_back(Unite().NumeroCourant());
    return false;
  });
  std::uint32_t supprimees = 0;
  for (const std::uint32_t n : hors)
    if (SupprimerSessionRencontre(n, false)) ++supprimees;
  return supprimees;
}

void Initialiser() {
  Unite().Reinitialiser();
  // The number shown designated a record of the table just reset, so it goes back to none with it.
  SessionRencontreCourante() = 0;
}

// Releases the table's storage; the number of the session shown is not touched.
void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinSessionRencontre
