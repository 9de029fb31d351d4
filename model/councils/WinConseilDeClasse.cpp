/*
 * Finds, creates, changes and describes the class councils of a session, each of them a record
 * tied to one course that holds its place, duration, state and president. The walkers first gather
 * council numbers into a list, then hand them to one shared loop that makes the council and its
 * course current for the caller's action. Course changes mostly pass through a single helper that
 * goes to the course, lets a small function alter it and writes the record. Places count from 0
 * through the session, day after day, so a division by the day's length gives the day and the
 * remainder the place in it. Much of the code works on the current record of a table, hence the
 * position guards and the care about which step moves which table. Initialiser must run first, as
 * it registers the texts, resets the table and plugs the council services into the course and
 * class units.
 */
#include "model/councils/WinConseilDeClasse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/councils/WinCalCn.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "model/meetings/WinEquipePedagogique.h"
#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinIndisponibiliteConseil.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinParticipantConseil.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinConseilDeClasse {

namespace {

using C = TConseilDeClasse;
namespace RCR = WinRelationCoursRessource;

constexpr std::uint8_t GenreProf = static_cast<std::uint8_t>(TGenreRessource::Professeur);
constexpr std::uint8_t GenreClasse = static_cast<std::uint8_t>(TGenreRessource::Classe);
// The largest signed place held in an unsigned type: the upper bound given when a removal must run
// from some place to the end, whatever the session's length.
constexpr std::uint32_t DernierePlace = std::numeric_limits<std::int32_t>::max();

const Traduction::TTexte Textes[] = {
    {"WinConseilDeClasseCreationImpossible",
     "Le conseil de classe de %s n'a pas pu être créé : la classe est ignorée."},
};

std::string Date(TDateTime d) { return FormatDateTime(Regional().FormatDateCourt, d); }

// The links of a course of a genre: (link number, resource).
std::vector<std::pair<std::uint32_t, std::uint32_t>> Liens(std::uint32_t cours,
                                                           std::uint8_t genre) {
  // The key is filled with the course and genre, and the same two values tell where the run of
  // matching entries ends. The link number is kept beside the resource so that a caller can go
  // back to the link, for instance to read its compulsory flag.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  const TVueTable<TRelationCoursRessource> vue = RCR::Unite().Vue();
  for (const std::uint32_t n : RCR::Unite().NumerosDeLaCle(
           RCR::IndexCours,
           [&](TRelationCoursRessource& r) {
             r.Cours = cours;
             r.GenreRessource = genre;
           },
           [&](const TRelationCoursRessource& r) {
             return r.Cours == cours && r.GenreRessource == genre;
           }))
    liens.emplace_back(n, vue[n].Ressource);
  return liens;
}

// The courses linked to a resource: their numbers.
std::vector<std::uint32_t> CoursDeRessource(std::uint8_t genre, std::uint32_t ressource) {
  // The mirror of Liens, by the index on resources. A course linked twice to the resource is
  // listed twice, so callers that must treat it once remove the repeats themselves.
  std::vector<std::uint32_t> cours;
  const TVueTable<TRelationCoursRessource> vue = RCR::Unite().Vue();
  for (const std::uint32_t n : RCR::Unite().NumerosDeLaCle(
           RCR::IndexRessource,
           [&](TRelationCoursRessource& r) {
             r.GenreRessource = genre;
             r.Ressource = ressource;
           },
           [&](const TRelationCoursRessource& r) {
             return r.GenreRessource == genre && r.Ressource == ressource;
           }))
    cours.push_back(vue[n].Cours);
  return cours;
}

// The council course made current, its record changed and written.
template <class F>
bool ChangerCours(std::uint32_t conseil, F changer) {
  // The changer works directly on the table's buffer and answers whether to write. It must decide
  // before altering anything, since a false answer skips the write without undoing its changes
  // here. The guard gives the caller back its current course.
  C c{};
  if (!Unite().CopierArticle(conseil, &c)) return false;
  TGardePosition garde(WinCours::Unite());
  if (!WinCours::AllerAuCours(c.Cours)) return false;
  TCours& cours = *WinCours::Unite().Tampon();
  if (!changer(cours)) return false;
  Xi::Modifier(WinCours::Unite().Handle());
  UniteTable::SignalerBaseModifiee();
  return true;
}

// Run as a cascade when a council is deleted. Council and course delete each other, and the two
// EnSuppression tests, here and in the filter of the Cours reference, stop that from going round
// in circles.
void SupprimerCoursDuConseil(std::uint32_t numero) {
  C c{};
  // The course goes unless its own deletion is what deletes the council.
  if (Unite().CopierArticle(numero, &c) && c.Cours != 0 && WinCours::ExisteCours(c.Cours) &&
      !WinCours::Unite().EnSuppression(c.Cours))
    WinCours::SupprimerCours(c.Cours, true);
}

// The council of the current course, made current.
bool AllerAuConseilDuCoursCourant() {
  // Moves the council table without a guard: leaving the council current is the purpose of the
  // call.
  return WinCours::Unite().NumeroCourant() != 0 &&
         ChercherConseilDeCours(WinCours::Unite().NumeroCourant());
}

TDescriptionTable Description() {
  TDescripteur<C> t(NomTable, CodeTable, "ConseilDeClasse", "ConseilDeClasse",
                    "le conseilDeClasse");
  t.Modificateur(ChampClotureNotes, &C::ClotureNotes, TOptionsModificateur{.Mot = "CLOTURENOTES"})
      .Modificateur(ChampCouleur, &C::CouleurConseil, TOptionsModificateur{.Mot = "COULEUR"})
      .Modificateur(ChampValeurTri, &C::ValeurTri, TOptionsModificateur{.Mot = "VALEURTRI"})
      .Modificateur(ChampEstExtrait, &C::EstExtrait, TOptionsModificateur{.Mot = "ESTEXTRAIT"});
  t.MotsCommandes("CONSEILSDECLASSE", WinTraitement::TGenreMot::Masculin);
  // A council goes with its session, and with its course (unless the
  // course goes because the council is being deleted).
  t.Reference(&C::Session, "NumeroSession", WinSessionConseil::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Reference(&C::Cours, "NumeroCours", WinCours::NomTable,
              {.Suppression = TSuppression::Supprimer,
               .Filtre = [] { return !Unite().EnSuppression(Unite().NumeroCourant()); }});
  // Fields and zero runs follow one another without a gap: 12 to 15 are filled so that the 8-byte
  // date begins at 16, and 33 to 39 complete the record to 40 bytes.
  t.Disposition(TailleFichier)
      .Champ(&C::Ident, 0)
      .Champ(&C::Session, 4)
      .Champ(&C::Cours, 8)
      .Zeros(12, 4)
      .Champ(&C::ClotureNotes, 16)
      .Champ(&C::CouleurConseil, 24)
      .Champ(&C::ValeurTri, 28)
      .Champ(&C::EstExtrait, 32)
      .Zeros(33, 7);
  // The extraction is the user's, kept with his settings: once read, every
  // council is out of it.
  t.D.ApresLecture = [](TNetXi&) {
    Unite().Parcourir(0, [] {
      if (Unite().Tampon()->EstExtrait) {
        Unite().Tampon()->EstExtrait = false;
        Xi::Modifier(Unite().Handle());
      }
      return false;
    });
    return true;
  };
  // The old records carry no identifier, so the session comes first and everything sits lower than
  // in the current layout. One set of offsets serves both the 28-byte and the 32-byte records.
  // Session and course are references to be translated, not plain values.
  const auto anciens = [&t] {
    t.Correspondance(&C::Session, 0, TCopieAbsente::Refuser)
        .Correspondance(&C::Cours, 4, TCopieAbsente::Refuser)
        .Champ(&C::ClotureNotes, 8)
        .Champ(&C::CouleurConseil, 16)
        .Champ(&C::ValeurTri, 20)
        .Champ(&C::EstExtrait, 24);
  };
  // The convocations of an old file name their councils by place in it:
  // from version 10, where the records have the current layout, the place
  // of each council read stands for it as the places of older files do.
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    // When references already go by place the whole block is read at once. Otherwise the records
    // are read one by one, since the rank of each in the file must be known to tie it to its new
    // number.
    TUniteTable& u = Unite();
    if (UniteTable::ReferencesParPlaces()) {
      u.LireAnciennesDispositions(flux, nombre, stocker);
      return;
    }
    for (std::uint32_t rang = 1; rang <= nombre; ++rang) {
      // The count before and after tells whether the record was really stored. One that was not
      // gets no correspondence, but its rank is still used up: with the second of three left out,
      // ranks 1 and 3 are memorised and 2 stays unknown.
      const std::uint32_t avant = u.Handle() ? u.Nombre() : 0;
      u.LireAnciennesDispositions(flux, 1, stocker);
      if (stocker && u.Handle() && u.Nombre() > avant) {
        WinTranslation::CreerSiAbsent();
        WinTranslation::MemoriserCorrespondance(u.Handle(), rang, u.NumeroCourant());
      }
    }
  };
  t.DispositionAncienFormat(28, AvantVersion(8));
  anciens();
  t.DispositionAncienFormat(32, AvantVersion(10));
  anciens();
  t.Index(IndexSession, false)
      .Segment(&C::Session, Comparai::ComparaisonCardinaux)
      .Segment(&C::Cours, Comparai::ComparaisonCardinaux);
  t.Index(IndexCours, true).Segment(&C::Cours, Comparai::ComparaisonCardinaux);
  // The inverted comparison of booleans puts the extracted councils of a session ahead of the
  // others. The lists below depend on it: one stops at the first council not extracted, another
  // runs on through the rest of the session.
  t.Index(IndexExtraits, false)
      .Segment(&C::Session, Comparai::ComparaisonCardinaux)
      .Segment(&C::EstExtrait, Comparai::ComparaisonBooleensInverses)
      .Segment(&C::ValeurTri, Comparai::ComparaisonCardinaux);
  t.Decrire(3, "Session", &C::Session)
      .Decrire(4, "Cours", &C::Cours)
      .DecrireVide(5)
      .DecrireTexte(6, "ClotureNotes", [](const C& c) { return Date(c.ClotureNotes); })
      .DecrireTexte(7, "CouleurConseil",
                    [](const C& c) { return Format("%8x", static_cast<std::int64_t>(c.CouleurConseil)); })
      .DecrireTexte(8, "ValeurTri", [](const C& c) { return std::to_string(c.ValeurTri); })
      .Decrire(9, "EstExtrait", &C::EstExtrait);
  t.D.ChampsIdentification = {0};
  t.D.ChampExtraction = static_cast<std::int32_t>(offsetof(C, EstExtrait));
  // A council created during work starts extracted, so that it joins the list in view, whereas the
  // councils read from a file are all taken out of the extraction.
  t.D.Initialiser = [](void* a) {
    C& c = *static_cast<C*>(a);
    c.EstExtrait = true;
    c.CouleurConseil = CouleurParDefaut;
  };
  // Deleting a council takes its convocations and unavailabilities by their reference fields, then
  // its course by the function above.
  t.Cascade("CONVOCATIONCONSEIL.NumeroConseil")
      .Cascade("INDISPONIBILITECONSEIL.NumeroConseil")
      .Cascade(&SupprimerCoursDuConseil);
  // A council whose course already has one in the target stands for it.
  t.D.ClesDeFusion = {IndexCours};
  return std::move(t).Description();
}

// The session values of a council's session.
bool SessionDe(std::uint32_t conseil, TSessionConseil& s) {
  return WinSessionConseil::CopierSessionConseil(SessionDuConseilDeClasse(conseil), s);
}

}  // namespace

TTableDe<TConseilDeClasse>& Unite() {
  // Built at the first call. The description's lambdas call Unite() themselves, so none of them
  // may run while Description() is still building: entering the initialisation of a local static
  // again is undefined in C++.
  static TTableDe<TConseilDeClasse> unite(Description());
  return unite;
}

bool ChercherConseil(std::uint32_t session, std::uint32_t cours) {
  // On success the council found becomes current. Callers that must keep their own position put a
  // guard around the call.
  return Unite().AllerALaCle(IndexSession, [&](C& c) {
    c.Session = session;
    c.Cours = cours;
  });
}

bool ChercherConseilDeCours(std::uint32_t cours) {
  // Course 0 stands for no course and is refused before the index is searched.
  return cours != 0 && Unite().AllerALaCle(IndexCours, &C::Cours, cours);
}

std::uint32_t SessionDuConseilDeClasse(std::uint32_t conseil) {
  const C* c = Unite().Vue().Si(conseil);
  return c ? c->Session : 0;
}

bool CoursDuConseil(std::uint32_t conseil, TCours& cours) {
  const C* c = Unite().Vue().Si(conseil);
  return c && WinCours::Unite().CopierArticle(c->Cours, &cours);
}

std::vector<std::uint32_t> ListeConseilsDeSession(std::uint32_t session) {
  // The index sorts on the session, then the course, so the councils come in the order of their
  // courses' numbers, not of their own.
  return Unite().NumerosDeLaCle(
      IndexSession, [&](C& c) { c.Session = session; },
      [&](const C& c) { return c.Session == session; });
}

std::vector<std::uint32_t> ListeConseilsDeSessionCourante() {
  return ListeConseilsDeSession(WinSessionConseil::SessionConseilCourante());
}

std::vector<std::uint32_t> ListeConseilsExtraitsDeSession(std::uint32_t session) {
  if (session == 0 || !Unite().Handle()) return {};
  // The key aims at the start of the extracted group: flag true and the smallest sort value. The
  // walk ends as soon as the session changes or the flag drops, and the list comes out sorted by
  // ValeurTri.
  return Unite().NumerosDeLaCle(
      IndexExtraits,
      [session](C& c) {
        c.Session = session;
        c.EstExtrait = true;
        c.ValeurTri = 0;
      },
      [session](const C& c) { return c.Session == session && c.EstExtrait; });
}

std::vector<std::uint32_t> ListeConseilsExtraitsDeSessionCourante() {
  return ListeConseilsExtraitsDeSession(WinSessionConseil::SessionConseilCourante());
}

std::vector<std::uint32_t> ListeConseilsPlacesDeSession(std::uint32_t session) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t conseil : ListeConseilsDeSession(session)) {
    // A council whose course cannot be found is left out rather than counted as placed.
    const TCours* c = WinCours::Unite().Vue().Si(Unite().Vue()[conseil].Cours);
    if (c && WinCours::EstPlace(c->Etat)) r.push_back(conseil);
  }
  return r;
}

namespace {

// The councils of a list walked, each current with its course.
bool ParcourirConseils(const std::vector<std::uint32_t>& conseils, const std::function<bool()>& action) {
  // The common loop of the walkers. The numbers were taken beforehand, so the action may change
  // keys or delete councils without upsetting the walk; a council or course that has gone is
  // skipped. The action answers true to stop, and that becomes the result; false means the list
  // ran out. Both positions are restored on leaving.
  TGardePosition gardeConseil(Unite());
  TGardePosition gardeCours(WinCours::Unite());
  for (const std::uint32_t conseil : conseils) {
    if (!AllerAuConseil(conseil) || !WinCours::AllerAuCours(Unite().Tampon()->Cours)) continue;
    if (action()) return true;
  }
  return false;
}

}  // namespace

namespace {

// The councils of a session that the council courses given have, each once
// in the order first met.
std::vector<std::uint32_t> ConseilsDesCours(std::uint32_t session,
                                            const std::vector<std::uint32_t>& cours) {
  // A course with no council in this session is dropped silently. The guard is needed because the
  // search moves the current council.
  std::vector<std::uint32_t> conseils;
  TGardePosition garde(Unite());
  for (const std::uint32_t c : cours)
    if (ChercherConseil(session, c) &&
        std::find(conseils.begin(), conseils.end(), Unite().NumeroCourant()) == conseils.end())
      conseils.push_back(Unite().NumeroCourant());
  return conseils;
}

}  // namespace

bool ParcourirConseilsDeRessource(std::uint32_t session, std::uint8_t genre, std::uint32_t ressource,
                                  const std::function<bool()>& action) {
  namespace RCR = WinRelationCoursRessource;
  std::vector<std::uint32_t> cours;
  {
    // The guards live in this inner block so that course and link positions are back in place
    // before the caller's action runs. Only numbers leave the block.
    TGardePosition gardeCours(WinCours::Unite());
    TGardePosition gardeLiens(RCR::Unite());
    RCR::ParcourirCoursDeRessource(
        genre, ressource, WinCours::ConseilDeClasse,
        [&](void*) {
          // Answering false keeps the walk going, so that all the courses are collected before any
          // action is called.
          cours.push_back(WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, false, false, false, WinPeriode::AnneeComplete);
  }
  // Sorting makes the councils come in the order of their courses' numbers rather than that of the
  // links met.
  std::sort(cours.begin(), cours.end());
  return ParcourirConseils(ConseilsDesCours(session, cours), action);
}

bool ParcourirConseilsDeRessourceCourante(std::uint8_t genre, const std::function<bool()>& action) {
  const TUniteTable* u = WinRessource::UniteRessource(TGenreRessource(genre));
  // False here means there was nothing to walk. Callers cannot tell it from a walk that ended
  // without being stopped.
  if (!u || u->NumeroCourant() == 0) return false;
  return ParcourirConseilsDeRessource(WinSessionConseil::SessionConseilCourante(), genre,
                                      u->NumeroCourant(), action);
}

bool ParcourirConseilsDesRessourcesDuCoursCourant(const std::function<bool()>& action) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0) return false;
  // The compulsory flag is ignored: a council met through an optional resource counts as much as
  // one met through a compulsory one. The walk of related councils below is stricter.
  std::vector<std::uint32_t> conseils;
  for (const WinCalCn::TLien& l : WinCalCn::LiensDuCours(cours))
    WinCalCn::ParcourirCoursLies(l, WinCours::ConseilDeClasse,
                                 [&](std::uint32_t autre, bool) { conseils.push_back(autre); });
  return ParcourirConseils(ConseilsDesCours(WinSessionConseil::SessionConseilCourante(), conseils),
                           action);
}

bool ParcourirConseilsLiesAuConseilCourant(const std::function<bool()>& action) {
  const std::uint32_t conseil = Unite().NumeroCourant();
  if (conseil == 0) return false;
  // A copy, not a reference to the buffer: the searches that follow may put another council there
  // while the session and course are still needed.
  const TConseilDeClasse k = *Unite().Tampon();
  const TCours* c = WinCours::Unite().Vue().Si(k.Cours);
  if (!c) return false;
  std::vector<std::uint32_t> cours;
  // President 0 means none. Without this test, all the councils lacking a president would pass for
  // related to one another.
  if (c->PresidentConseil != 0)
    for (const std::uint32_t autre : ListeConseilsDeSession(k.Session)) {
      const TCours* a = WinCours::Unite().Vue().Si(Unite().Vue()[autre].Cours);
      if (autre != conseil && a && a->PresidentConseil == c->PresidentConseil)
        cours.push_back(Unite().Vue()[autre].Cours);
    }
  // The resource must be compulsory on both sides, for this council and for the other. These
  // courses are added after those of the same president, and ConseilsDesCours keeps the first
  // meeting, so a council related in both ways appears once, among the first.
  for (const WinCalCn::TLien& l : WinCalCn::LiensDuCours(k.Cours))
    if (l.Obligatoire)
      WinCalCn::ParcourirCoursLies(l, WinCours::ConseilDeClasse,
                                   [&](std::uint32_t autre, bool obligatoire) {
                                     if (obligatoire) cours.push_back(autre);
                                   });
  return ParcourirConseils(ConseilsDesCours(k.Session, cours), action);
}

bool ParcourirConseilsDeSession(std::uint32_t session, const std::function<bool()>& action) {
  // Shares its contract with the walkers around it, which differ by the list they pass: true when
  // the action stopped the walk, false when it reached the end or the list was empty.
  return ParcourirConseils(ListeConseilsDeSession(session), action);
}

bool ParcourirConseilsDeSessionCourante(const std::function<bool()>& action) {
  return ParcourirConseilsDeSession(WinSessionConseil::SessionConseilCourante(), action);
}

bool ParcourirConseilsExtraitsDeSession(std::uint32_t session, const std::function<bool()>& action) {
  return ParcourirConseils(ListeConseilsExtraitsDeSession(session), action);
}

bool ParcourirConseilsExtraitsDeSessionCourante(const std::function<bool()>& action) {
  return ParcourirConseilsExtraitsDeSession(WinSessionConseil::SessionConseilCourante(), action);
}

bool ParcourirConseilsPlacesDeSession(std::uint32_t session, const std::function<bool()>& action) {
  return ParcourirConseils(ListeConseilsPlacesDeSession(session), action);
}

bool ParcourirConseilsPlacesDeSessionCourante(const std::function<bool()>& action) {
  return ParcourirConseilsPlacesDeSession(WinSessionConseil::SessionConseilCourante(), action);
}

bool ParcourirConseilsDuPresident(std::uint32_t session, std::uint32_t president,
                                  const std::function<bool()>& action) {
  std::vector<std::uint32_t> conseils;
  // Without a president the list stays empty, so the councils that have none are not walked as if
  // they shared one.
  if (president != 0)
    for (const std::uint32_t conseil : ListeConseilsDeSession(session)) {
      const TCours* c = WinCours::Unite().Vue().Si(Unite().Vue()[conseil].Cours);
      if (c && c->PresidentConseil == president) conseils.push_back(conseil);
    }
  return ParcourirConseils(conseils, action);
}

bool ParcourirConseilsDuConvoque(std::uint32_t session, std::uint8_t genre, std::uint32_t participant,
                                 const std::function<bool()>& action) {
  std::vector<std::uint32_t> conseils;
  if (session != 0 && WinConvocationConseil::Unite().Handle() && WinSessionConseil::Unite().Handle()) {
    // The convocation walk works on the current session, so the session asked for is made current
    // for its duration and the caller's is restored afterwards.
    TGardePosition garde(WinSessionConseil::Unite());
    if (WinSessionConseil::AllerALaSessionConseil(session))
      WinConvocationConseil::ParcourirConvocationsDuParticipantDansSessionCourante(genre, participant, [&] {
        // Relies on the walk making the council of each convocation current. The numbers are
        // collected first and the action runs later, from the common loop.
        conseils.push_back(Unite().NumeroCourant());
        return false;
      });
  }
  return ParcourirConseils(conseils, action);
}

namespace {

std::uint32_t ParticipantCourant(std::uint8_t genre) {
  const TUniteTable* u = WinParticipantConseil::UniteParticipantConseil(genre);
  // 0 covers both a genre without a table and a table without a current record; the two callers
  // below then answer false.
  return u ? u->NumeroCourant() : 0;
}

}  // namespace

bool ParcourirConseilsDuPresidentCourant(const std::function<bool()>& action) {
  const std::uint32_t president = ParticipantCourant(WinParticipantConseil::GenrePresident);
  return president != 0 &&
         ParcourirConseilsDuPresident(WinSessionConseil::SessionConseilCourante(), president, action);
}

bool ParcourirConseilsDuConvoqueCourant(std::uint8_t genre, const std::function<bool()>& action) {
  const std::uint32_t participant = ParticipantCourant(genre);
  return participant != 0 &&
         ParcourirConseilsDuConvoque(WinSessionConseil::SessionConseilCourante(), genre, participant, action);
}

std::uint32_t ClasseDuConseil(std::uint32_t conseil) {
  const C* c = Unite().Vue().Si(conseil);
  if (!c) return 0;
  const auto liens = Liens(c->Cours, GenreClasse);
  // Only the first class link is answered. For a council joined to several classes,
  // ConseilCourantConcerneClasse checks them all.
  return liens.empty() ? 0 : liens.front().second;
}

bool ExisteConseilDeClasse(std::uint32_t classe) {
  if (classe == 0) return false;
  // Goes by the course's status, 1 being the one CreerCoursDeConseil gives. The council record
  // itself is not looked up.
  const TVueTable<TCours> cours = WinCours::Unite().Vue();
  for (const std::uint32_t n : CoursDeRessource(GenreClasse, classe))
    if (const TCours* c = cours.Si(n); c && c->StatutCours == 1) return true;
  return false;
}

bool ConseilCourantConcerneClasse(std::uint32_t classe) {
  const C* c = Unite().Vue().Si(Unite().NumeroCourant());
  if (!c || classe == 0) return false;
  for (const auto& lien : Liens(c->Cours, GenreClasse))
    if (lien.second == classe) return true;
  return false;
}

bool AllerAuConseilEtSesEnregistrements(std::uint32_t conseil) {
  // The order matters: course and session numbers are read from the council just made current. A
  // failure stops the chain but leaves the earlier moves done, and no position is restored.
  return AllerAuConseil(conseil) && WinCours::AllerAuCours(Unite().Tampon()->Cours) &&
         WinSessionConseil::AllerALaSessionConseil(Unite().Tampon()->Session);
}

namespace {

// A session's councils in the order of index 5.
std::vector<std::uint32_t> ConseilsDansLOrdreExtrait(std::uint32_t session) {
  if (session == 0 || !Unite().Handle()) return {};
  // Starts where the list of extracted councils does but tests the session alone, so the councils
  // outside the extraction follow the extracted ones.
  return Unite().NumerosDeLaCle(
      IndexExtraits,
      [session](C& c) {
        c.Session = session;
        c.EstExtrait = true;
        c.ValeurTri = 0;
      },
      [session](const C& c) { return c.Session == session; });
}

}  // namespace

bool AllerAuPremierConseilExtrait(std::uint32_t session) {
  const std::vector<std::uint32_t> extraits = ListeConseilsExtraitsDeSession(session);
  return !extraits.empty() && AllerAuConseil(extraits.front());
}

bool AllerAuConseilExtraitDeRang(std::int32_t rang, std::uint32_t session) {
  // Ranks start at 1 and may go past the extraction: with 3 extracted councils out of 5, rank 4
  // gives the first one not extracted. Any rank outside 1 to 5 answers false.
  const std::vector<std::uint32_t> conseils = ConseilsDansLOrdreExtrait(session);
  return rang >= 1 && static_cast<std::size_t>(rang) <= conseils.size() &&
         AllerAuConseil(conseils[static_cast<std::size_t>(rang - 1)]);
}

std::int32_t PositionDuConseilDansSession(std::uint32_t session) {
  const std::vector<std::uint32_t> conseils = ConseilsDansLOrdreExtrait(session);
  // The reverse of the search by rank, over the same list, so the two agree. 0 means the current
  // council does not belong to that session.
  const auto i = std::find(conseils.begin(), conseils.end(), Unite().NumeroCourant());
  return i == conseils.end() ? 0 : static_cast<std::int32_t>(i - conseils.begin()) + 1;
}

std::uint32_t CreerCoursDeConseil() {
  TSessionConseil s{};
  // The default duration comes from the current session, not from a parameter; without one the
  // duration is 0.
  const bool session = WinSessionConseil::CopierSessionConseil(
      WinSessionConseil::SessionConseilCourante(), s);
  // The new course is prepared in the table's own buffer, which the insertion then takes. Nothing
  // may move the course table between these lines.
  TCours& c = *WinCours::Unite().Tampon();
  WinCours::Unite().Initialiser(&c);
  c.StatutCours = 1;
  c.Place = c.MeilleurePlace = PlaceNonPlacee;
  c.Periode = 2;
  c.MeilleureSemaine = 2;
  c.ChoixSemaine = 3;
  c.Duree = session ? s.DureeParDefaut : 0;
  c.Etat = EtatNonPlace;
  c.DomainePotentiel = WinPeriode::AnneeComplete;
  // The domain of weeks starts empty: the course is set in no week, while its potential domain
  // covers the whole year.
  c.DomaineCours = TypeDomaineHebdomadaire();
  c.DansDomaine = true;
  c.EstExtrait = false;
  c.DerniereModif = Now();
  c.Calendrier = WinCalendrier::NumeroCalendrierDeRang(1);
  if (!WinCours::InsererCoursCourant()) return 0;
  WinCours::NouvelIdentifiantCoursCourant();
  // The course is its own parent, and its number is known only once it is inserted. Hence a second
  // write after the insertion.
  const std::uint32_t n = WinCours::Unite().NumeroCourant();
  WinCours::Unite().Tampon()->CoursPere = n;
  Xi::Modifier(WinCours::Unite().Handle());
  return n;
}

bool CreerConseil(std::uint32_t session, std::uint32_t cours) {
  // Both references are checked before the creation, so that no council is recorded for a missing
  // session or course.
  if (!WinSessionConseil::ExisteSessionConseil(session) || !WinCours::ExisteCours(cours)) {
    WinTraitement::TCommandeEnCours commande(Unite().Code(1, 0));
    return false;
  }
  return Unite().Creer([&](void* a) {
    C& c = *static_cast<C*>(a);
    c.Session = session;
    c.Cours = cours;
  });
}

void SupprimerCoursSansConseil() {
  // The numbers are gathered before anything is deleted, because deleting would disturb the cursor
  // being walked. Whether a course has a council is then asked for each of them, under a guard
  // since the search moves the council table.
  std::vector<std::uint32_t> orphelins;
  const TVueTable<TCours> vue = WinCours::Unite().Vue();
  auto c = vue.Curseur(0);
  for (bool encore = c.Premier(); encore && c.Valide(); encore = c.Suivant())
    if (c->StatutCours == 1) orphelins.push_back(c.Numero());
  TGardePosition garde(Unite());
  for (const std::uint32_t n : orphelins)
    if (!ChercherConseilDeCours(n)) WinCours::SupprimerCours(n, true);
}

std::vector<std::uint32_t> ProfesseursDeLaClasse(std::uint32_t classe,
                                                 const TypeDomaineHebdomadaire& w) {
  // The class's teaching team: its own courses and those of its groups and
  // parts of class.
  TListeNumeros equipe{};
  // This list manages its memory by hand: it is initialised before use, its elements are copied to
  // a vector, and it is released before the return.
  Traces::InitialiserListe(equipe);
  WinEquipePedagogique::ProfesseursDeLEquipePedagogique(GenreClasse, classe, equipe, w);
  std::vector<std::uint32_t> profs(equipe.Elements, equipe.Elements + equipe.Nombre);
  Traces::LibererListe(equipe);
  return profs;
}

bool CreerConseilsDeSession(std::uint32_t session, TParamCreationConseil& p) {
  // The creation moves all five of these tables, and the guards give the caller back its
  // positions, including when the session is not found.
  TGardePosition gardeLiens(RCR::Unite());
  TGardePosition gardeConseils(Unite());
  TGardePosition gardeSessions(WinSessionConseil::Unite());
  TGardePosition gardeClasses(WinClasse::Unite());
  TGardePosition gardeProfs(WinProfesseur::Unite());
  if (!WinSessionConseil::AllerALaSessionConseil(session)) return false;
  // The union of the weeks of the chosen periods. It serves only the last of the three ways of
  // finding teachers; the other two do not look at it.
  TypeDomaineHebdomadaire semaines;
  for (const std::uint32_t periode : p.Periodes)
    semaines += WinPeriode::Unite().Valeur(periode, &TPeriode::DomainePeriode);
  // The default teacher is a placeholder record: when a class has it as main teacher, it must not
  // be added to the council.
  const std::uint32_t parDefaut = WinProfesseur::NumeroProfesseurParDefaut();
  bool resultat = false;
  for (const std::uint32_t classe : p.Classes) {
    const std::uint32_t cours = CreerCoursDeConseil();
    if (cours == 0) continue;
    RCR::CreerRelation(cours, classe, GenreClasse, WinPeriode::AnneeComplete);
    resultat = CreerConseil(session, cours);
    if (!resultat) {
      // Without its record the course is no council: it goes, and the
      // class is left out rather than given to another council.
      WinCours::SupprimerCours(cours, true);
      p.ClassesEnEchec.push_back(classe);
      TUniteTable::Signaler(Traduction::TraduireFormat("WinConseilDeClasseCreationImpossible",
                                                      WinClasse::NomClasse(classe)));
      continue;
    }
    // The council just created is the current one. Its number is kept now, before the following
    // steps can move the table.
    const std::uint32_t conseil = Unite().NumeroCourant();
    WinIndisponibiliteConseil::CreerIndisponibilitesConseilCourantSelonDemiJournees();
    // The list is kept sorted and without repeats, which assumes the caller passes it sorted:
    // adding 7 to 3, 9 gives 3, 7, 9.
    if (std::find(p.ConseilsCrees.begin(), p.ConseilsCrees.end(), conseil) == p.ConseilsCrees.end())
      p.ConseilsCrees.insert(
          std::upper_bound(p.ConseilsCrees.begin(), p.ConseilsCrees.end(), conseil), conseil);
    // The teachers.
    std::vector<std::uint32_t> profs;
    // Stays 0 unless the teachers are copied from another session. Further down it also says
    // whether there is a council whose compulsory flags can be copied.
    std::uint32_t coursSource = 0;
    if (p.TouteEquipe) {
      profs = ProfesseursDeLaClasse(classe, WinPeriode::AnneeComplete);
    } else if (p.SessionSource != 0) {
      // The class's council is looked for in the source session, and the first one linked to the
      // class supplies the teachers. When there is none, the list stays empty and only the main
      // teachers added below will sit.
      for (const std::uint32_t c : ListeConseilsDeSession(p.SessionSource)) {
        TCours source{};
        if (!CoursDuConseil(c, source)) continue;
        const std::uint32_t nc = Unite().Vue()[c].Cours;
        const auto classes = Liens(nc, GenreClasse);
        if (std::none_of(classes.begin(), classes.end(),
                         [&](const auto& l) { return l.second == classe; }))
          continue;
        coursSource = nc;
        for (const auto& l : Liens(nc, GenreProf)) profs.push_back(l.second);
        break;
      }
    } else {
      profs = ProfesseursDeLaClasse(classe, semaines);
    }
    // The two main teachers join the council whatever the source of the list, unless they are
    // already in it, absent (0) or the default teacher.
    const std::uint32_t pp1 = WinClasse::Unite().Valeur(classe, &TClasse::ProfPrincipal);
    const std::uint32_t pp2 = WinClasse::Unite().Valeur(classe, &TClasse::ProfPrincipal2);
    for (const std::uint32_t pp : {pp1, pp2})
      if (pp != 0 && pp != parDefaut && std::find(profs.begin(), profs.end(), pp) == profs.end())
        profs.push_back(pp);
    for (const std::uint32_t prof : profs) {
      if (!RCR::CreerRelation(cours, prof, GenreProf, WinPeriode::AnneeComplete)) continue;
      // Compulsory by default. The flag of the source council is copied only when asked, when such
      // a council was found, and for a teacher who is not a main teacher of the class: the main
      // teachers stay compulsory even if they were optional there.
      bool obligatoire = true;
      if (p.ConserverCritere && coursSource != 0 && prof != pp1 && prof != pp2) {
        for (const auto& [lien, r] : Liens(coursSource, GenreProf))
          if (r == prof) {
            obligatoire = RCR::Unite().Vue()[lien].RessourceObligatoire;
            break;
          }
      }
      // Acts on the current link, the one CreerRelation has just made. Nothing added between the
      // two calls may move the link table.
      RCR::ModifierRessourceObligatoireRelationCourante(obligatoire);
    }
    // The student delegates of the class.
    WinConvocationConseil::ConvoquerElevesDeLaClasse(conseil, classe);
  }
  return resultat;
}

bool RetirerConseil(std::uint32_t conseil) {
  return ChangerCours(conseil, [](TCours& c) {
    // An imposed council is refused: LeverImpositionConseil must come first. One that is already
    // unplaced is refused too, which spares a useless write.
    if (c.StatutCours != 1 || c.Etat == EtatImpose || c.Etat == EtatNonPlace) return false;
    // A council in failure becomes unplaced with its Place field left as it was; only a council
    // that was placed has its place erased.
    if (c.Etat != EtatEchec) c.Place = PlaceNonPlacee;
    c.Etat = EtatNonPlace;
    return true;
  });
}

bool LeverImpositionConseil(std::uint32_t conseil) {
  return ChangerCours(conseil, [](TCours& c) {
    if (c.StatutCours != 1 || c.Etat != EtatImpose) return false;
    // State 3 is an ordinary placed state. The council keeps its place, and RetirerConseil can
    // then unplace it.
    c.Etat = 3;
    return true;
  });
}

bool DefinirEtatConseilPlace(std::uint32_t conseil, std::uint8_t etat) {
  return ChangerCours(conseil, [etat](TCours& c) {
    // Passes only from one placed state to another. Placing or unplacing is refused, as is a state
    // equal to the present one, so that the base is not marked as modified for nothing.
    if (c.StatutCours != 1 || !WinCours::EstPlace(c.Etat) || !WinCours::EstPlace(etat) ||
        c.Etat == etat)
      return false;
    c.Etat = etat;
    return true;
  });
}

bool RendreProfesseurObligatoireDansConseil(std::uint32_t professeur, std::uint32_t conseil,
                                            bool creer, bool simuler, std::int32_t& nombre,
                                            std::uint8_t& genres, std::uint8_t masque) {
  // The answer says whether a link had to become compulsory, or would have to when simulating.
  // Conflicts are told apart from it: nombre grows by at most one per call and genres gathers the
  // kinds found, so a caller can pass the same counters for several councils.
  TCours c{};
  if (professeur == 0 || !CoursDuConseil(conseil, c)) return false;
  const std::uint32_t cours = Unite().Vue()[conseil].Cours;
  // A function rather than a stored list, because it is asked twice: before the teacher's link may
  // be created, and after.
  const auto liens = [&] {
    std::vector<std::uint32_t> r;
    for (const std::uint32_t l : RCR::RelationsDuCours(cours, RCR::Professeur))
      if (RCR::Unite().Vue()[l].Ressource == professeur) r.push_back(l);
    return r;
  };
  // Remembers the link created here, since the diagnosis needs it to exist even in a simulation,
  // which removes it at the end. An early return added after its creation would leave it behind.
  std::uint32_t cree = 0;
  if (liens().empty()) {
    if (!creer) return false;
    TGardePosition garde(RCR::Unite());
    if (!RCR::CreerRelation(cours, professeur, RCR::Professeur, WinPeriode::AnneeComplete)) return false;
    cree = RCR::Unite().NumeroCourant();
    // Created optional on purpose: the loop below then treats it as a link that becomes
    // compulsory, exactly like one that already existed.
    RCR::ModifierRessourceObligatoireRelationCourante(false);
  }
  bool nouveau = false;
  for (const std::uint32_t l : liens()) {
    if (RCR::Unite().Vue()[l].RessourceObligatoire) continue;
    nouveau = true;
    // A simulation notes the change without making it.
    if (simuler) continue;
    TGardePosition garde(RCR::Unite());
    if (RCR::AllerALaRelation(l)) RCR::ModifierRessourceObligatoireRelationCourante(true);
  }
  // Conflicts are looked for only if something changes and the council has a real place. An
  // unplaced council cannot clash with anything.
  if (nouveau && WinCours::EstPlace(c.Etat) && c.Place < PlaceNonPlacee) {
    TDonneesRubriqueConseils d;
    {
      TGardePosition garde(Unite());
      if (AllerAuConseil(conseil)) WinRbCns::AjouterConseilCourantRubrique(false, true, d);
    }
    // A duration of 0 counts as one place. A council at place 12 lasting 3 is checked at 12, 13
    // and 14.
    const WinRbCns::TPlage plage{c.Place, std::max<std::int32_t>(c.Duree, 1)};
    WinRbCns::DiagnostiquerPlage(plage, d);
    // Over every place of the council, not its first only: a conflict may
    // begin within it.
    std::uint8_t trouve = 0;
    if (const TLigneParticipant* l = WinRbCns::ChercherLigneRessource(GenreProf, professeur, d))
      for (std::int32_t p = plage.Debut; p < plage.Debut + plage.Nombre; ++p)
        if (p >= 0 && static_cast<std::size_t>(p) < l->DiagnosticPlaces.size())
          trouve |= l->DiagnosticPlaces[static_cast<std::size_t>(p)];
    // Only the kinds of conflict the caller asked about are kept. If nothing remains, the council
    // keeps its place and is not counted.
    trouve &= masque;
    if (trouve != 0) {
      ++nombre;
      genres |= trouve;
      if (!simuler)
        ChangerCours(conseil, [](TCours& k) {
          // Written directly rather than through RetirerConseil, which would refuse an imposed
          // council: a conflict found here unplaces that one too.
          k.Etat = EtatNonPlace;
          k.Place = PlaceNonPlacee;
          k.DerniereModif = Now();
          return true;
        });
    }
  }
  if (simuler && cree != 0) RCR::SupprimerRelation(cree);
  return nouveau;
}

std::int32_t RendreProfesseurObligatoireDansConseils(std::uint32_t professeur,
                                                     const std::vector<std::uint32_t>& conseils,
                                                     bool creer, std::uint8_t masque) {
  std::int32_t nombre = 0;
  std::uint8_t genres = 0;
  // The answer is the number of councils found in conflict, which this real run has also unplaced.
  // Councils where the teacher was made compulsory without conflict are not counted.
  for (const std::uint32_t conseil : conseils)
    RendreProfesseurObligatoireDansConseil(professeur, conseil, creer, false, nombre, genres, masque);
  return nombre;
}

bool ConseilsAvecParticipantObligatoire(const std::vector<std::uint32_t>& conseils) {
  const TVueTable<TRelationCoursRessource> liens = RCR::Unite().Vue();
  for (const std::uint32_t conseil : conseils) {
    const TConseilDeClasse* k = Unite().Vue().Si(conseil);
    if (!k) continue;
    // Links of all genres are looked at, not those of teachers alone. The first compulsory one
    // settles the answer.
    for (const std::uint32_t l : RCR::RelationsDuCours(k->Cours))
      if (liens[l].RessourceObligatoire) return true;
  }
  return false;
}

void FiltrerConseilsEnConflitAvecProfesseur(std::uint32_t professeur, bool creer,
                                            std::uint8_t masque,
                                            std::vector<std::uint32_t>& conseils) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t conseil : conseils) {
    // The counter starts again at 0 for each council, so that a positive value speaks of this one
    // alone. The run is simulated: links and places are as before once the list is filtered.
    std::int32_t nombre = 0;
    std::uint8_t genres = 0;
    RendreProfesseurObligatoireDansConseil(professeur, conseil, creer, true, nombre, genres, masque);
    if (nombre > 0) r.push_back(conseil);
  }
  conseils = std::move(r);
}

namespace {

// The start (or end) label of a place of a session's day ("" when none).
std::string LibellePlace(std::uint32_t session, std::int32_t placeDansJour, std::uint8_t position) {
  if (!WinHoraireSession::Unite().Handle()) return {};
  TGardePosition garde(WinHoraireSession::Unite());
  // The sign is tested before the conversion: -1 made unsigned would become a huge place number.
  if (placeDansJour < 0 ||
      !WinHoraireSession::AllerAHoraireSession(session, static_cast<std::uint32_t>(placeDansJour),
                                               position))
    return {};
  return WinHoraireSession::LibelleHoraireSessionCourant();
}
std::string LibelleDebutPlace(std::uint32_t session, std::int32_t placeDansJour) {
  return LibellePlace(session, placeDansJour, WinHoraireSession::DebutDePlace);
}

// A time label as minutes of the day; false when it is none.
bool MinutesDuLibelle(const std::string& texte, std::int32_t& minutes) {
  if (texte.empty()) return false;
  // The conversion may throw on a text that is no time. Labels are free to be so, and that is an
  // answer here, not an error.
  try {
    minutes = TCustomTime::ChaineEnMinutes(texte);
  } catch (...) {
    return false;
  }
  return true;
}

// The councils of a class not held yet: in the sessions that have not
// ended, latest-ending first; a council placed before now is held.
std::vector<std::uint32_t> ConseilsDeClasseAVenir(std::uint32_t classe) {
  std::vector<std::uint32_t> r;
  // Read once, so that all the councils are compared with the same instant even if midnight passes
  // during the walk.
  const TDateTime maintenant = Now();
  const TDateTime aujourdhui = std::floor(maintenant);
  std::vector<std::uint32_t> sessions;
  WinSessionConseil::ParcourirSessionsConseil(WinSessionConseil::IndexDateFin, [&] {
    const TSessionConseil& s = *WinSessionConseil::Unite().Tampon();
    if (std::floor(s.DateFin) < aujourdhui) return true;  // the others ended before
    sessions.push_back(WinSessionConseil::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t session : sessions) {
    TSessionConseil s{};
    if (!WinSessionConseil::CopierSessionConseil(session, s)) continue;
    for (const std::uint32_t conseil : ListeConseilsDeSession(session)) {
      {
        // The test on the class works on the current council, so the council is made current under
        // a guard that ends with this block.
        TGardePosition garde(Unite());
        if (!AllerAuConseil(conseil) || !ConseilCourantConcerneClasse(classe)) continue;
      }
      TCours c{};
      if (!CoursDuConseil(conseil, c)) continue;
      // A council without a place is not tested against the clock: it has not been held and goes
      // straight to the list.
      if (WinCours::EstPlace(c.Etat) && c.Place < PlaceNonPlacee && s.DureeParJour > 0) {
        const TDateTime jour = DateConseil(conseil);
        if (jour < aujourdhui) continue;
        if (jour == aujourdhui) {
          // Today: held once its start time has come (the label of its
          // first place read as hours and minutes).
          std::int32_t minutes = 0;
          // A time is a fraction of a day: a label of 17:30 gives 1050 minutes, and 1050 / 1440 is
          // about 0.73 of the day. When the label is missing or cannot be read, the council is
          // taken as still to come.
          if (MinutesDuLibelle(LibelleDebutPlace(session, c.Place % s.DureeParJour), minutes) &&
              aujourdhui + minutes / 1440.0 <= maintenant)
            continue;
        }
      }
      r.push_back(conseil);
    }
  }
  return r;
}

}  // namespace

void RendreProfesseurObligatoireDansConseilsDeClasse(std::uint32_t professeur, std::uint32_t classe,
                                                     bool creer, std::int32_t& nombre,
                                                     std::uint8_t masque) {
  // With no teacher, or the default one, there is nobody to make compulsory, and nombre is left as
  // it was.
  if (professeur == 0 || professeur == WinProfesseur::NumeroProfesseurParDefaut()) return;
  std::uint8_t genres = 0;
  for (const std::uint32_t conseil : ConseilsDeClasseAVenir(classe))
    RendreProfesseurObligatoireDansConseil(professeur, conseil, creer, false, nombre, genres, masque);
}

bool ProfesseurSansConflitDansConseilsDeClasse(std::uint32_t professeur, std::uint32_t classe,
                                               bool creer, std::uint8_t& genres,
                                               std::uint8_t masque) {
  if (professeur == 0 || professeur == WinProfesseur::NumeroProfesseurParDefaut()) return true;
  std::int32_t nombre = 0;
  // Kept apart from genres, which may already hold kinds from earlier calls: the answer concerns
  // this class alone, while genres goes on gathering.
  std::uint8_t trouves = 0;
  for (const std::uint32_t conseil : ConseilsDeClasseAVenir(classe))
    RendreProfesseurObligatoireDansConseil(professeur, conseil, creer, true, nombre, trouves, masque);
  genres |= trouves;
  return trouves == 0;
}

void DecalerConseilDansSession(std::uint32_t conseil, const TDecalagesSession& d) {
  TSessionConseil s{};
  if (!SessionDe(conseil, s)) return;
  // Works in 64 bits, so that days multiplied by places cannot overflow. These are the session's
  // lengths before the change, and its new dates come in through d: the session record must not
  // have been updated yet.
  const std::int64_t D = s.DureeParJour, N = s.PlacesDansSession;
  if (d.Debut != 0)
    ChangerCours(conseil, [&](TCours& c) {
      // An unplaced council has no real place to shift. For a placed one, with 20 places a day and
      // a start 2 days later, place 50 becomes 10: the same hour, counted from the new first day.
      if (!WinCours::EstPlace(c.Etat)) return false;
      c.Place = static_cast<std::int32_t>(c.Place - d.Debut * D);
      return true;
    });
  namespace IC = WinIndisponibiliteConseil;
  // Both ends are included. A range that is empty or lies wholly before place 0 is ignored, and
  // one that starts below 0 is cut there, since the values are passed on as unsigned.
  const auto retirer = [&](std::int64_t a, std::int64_t b) {
    if (b >= a && b >= 0)
      IC::RetirerIndisponibiliteConseil(conseil, static_cast<std::uint32_t>(std::max<std::int64_t>(a, 0)),
                                        static_cast<std::uint32_t>(b));
  };
  // The start moves later, and the unavailabilities of the lost days go: places 0 to 39 for 2 days
  // of 20. If the new start falls after the old end, no day is shared and all of them go.
  if (d.Debut > 0) {
    if (d.NouvelleDateDebut > s.DateFin)
      retirer(0, N - 1);
    else
      retirer(0, d.Debut * D - 1);
  }
  // The end moves earlier. With 100 places, 20 a day and Fin at -1, places 80 to 99 are cleared;
  // if the new end falls before the old start, everything is.
  if (d.Fin < 0) {
    if (d.NouvelleDateFin >= s.DateDebut)
      retirer(N + d.Fin * D, N - 1);
    else
      retirer(0, N - 1);
  }
  // Comes after the removals, whose ranges are counted in the old numbering. Shifting first would
  // make them clear the wrong places.
  if (d.Debut != 0) {
    TGardePosition garde(WinSessionConseil::Unite());
    WinSessionConseil::AllerALaSessionConseil(SessionDuConseilDeClasse(conseil));
    IC::ParcourirIndisponibilitesDuConseil(
        conseil, [&] { return IC::DecalerIndisponibiliteConseilCourante(d.Debut); });
  }
}

void DecalerConseilDansJournee(std::uint32_t conseil, std::int32_t a, std::int32_t b,
                               std::int32_t nouvelle) {
  TSessionConseil s{};
  // The old day length serves as a divisor below and the new one sets the new numbering, so
  // neither may be 0.
  if (!SessionDe(conseil, s) || s.DureeParJour <= 0 || nouvelle <= 0) return;
  const std::int64_t D = s.DureeParJour, J = s.JoursDansSession;
  ChangerCours(conseil, [&](TCours& c) {
    bool change = false;
    // A council cannot outlast the new day. The cut applies to unplaced councils too, since they
    // still have to fit in a day later.
    if (c.Duree > nouvelle) {
      c.Duree = nouvelle;
      change = true;
    }
    if (WinCours::EstPlace(c.Etat)) {
      // Splits the place into day and place in the day, then rebuilds it with the new length. With
      // days going from 20 to 18 places and 2 cut at the start, place 45 is day 2, place 5; it
      // becomes 5 + 2 * 18 - 2 = 39, which is day 2, place 3.
      c.Place = static_cast<std::int32_t>(c.Place % D + (c.Place / D) * nouvelle - a);
      change = true;
    }
    return change;
  });
  namespace IC = WinIndisponibiliteConseil;
  const auto retirer = [&](std::int64_t x, std::int64_t y) {
    if (y >= x && y >= 0)
      IC::RetirerIndisponibiliteConseil(conseil, static_cast<std::uint32_t>(std::max<std::int64_t>(x, 0)),
                                        static_cast<std::uint32_t>(y));
  };
  // First the places that disappear, in the old numbering: a above 0 trims the start of each day,
  // b below 0 its end. With 20 places a day and a at 2, day 1 loses places 20 and 21.
  for (std::int64_t i = 0; i < J; ++i) {
    if (a > 0) retirer(i * D, i * D + std::min<std::int64_t>(D, a) - 1);
    if (b < 0) retirer((i + 1) * D - std::min<std::int64_t>(D, -b), (i + 1) * D - 1);
  }
  {
    TGardePosition garde(WinSessionConseil::Unite());
    WinSessionConseil::AllerALaSessionConseil(SessionDuConseilDeClasse(conseil));
    IC::ParcourirIndisponibilitesDuConseil(
        conseil, [&] { return IC::ChangerDureeJourIndisponibiliteConseilCourante(a, nouvelle); });
  }
  // Then the places that appear, in the new numbering, so this has to follow the change of day
  // length. They are cleared of any unavailability: with a at -2 and days of 22 places, those of
  // day 1 are 22 and 23.
  const std::int64_t Dn = nouvelle;
  for (std::int64_t g = 0; g < J; ++g) {
    if (a < 0) retirer(g * Dn, g * Dn + std::min<std::int64_t>(D, -a) - 1);
    if (b > 0) retirer((g + 1) * Dn - std::min<std::int64_t>(D, b), (g + 1) * Dn - 1);
  }
}

void RamenerConseilDansSession(std::uint32_t conseil, std::int32_t places, bool depositionner,
                               TParticipantsTraites& traites) {
  TCours cours{};
  if (!CoursDuConseil(conseil, cours)) return;
  const std::uint32_t session = SessionDuConseilDeClasse(conseil);
  // A council may end exactly at the limit. With 60 places, a council of 3 at place 57 stays (57 +
  // 3 = 60), while at 58 it is taken out.
  if (depositionner ||
      (WinCours::EstPlace(cours.Etat) &&
       static_cast<std::int64_t>(cours.Place) + cours.Duree > places)) {
    // In this order, because RetirerConseil refuses an imposed council. For the others the first
    // call changes nothing, and its false answer is of no interest.
    LeverImpositionConseil(conseil);
    RetirerConseil(conseil);
  }
  // A negative count is brought to 0, and the removal then covers all the places.
  const std::uint32_t premiere = static_cast<std::uint32_t>(std::max(places, 0));
  WinIndisponibiliteConseil::RetirerIndisponibiliteConseil(conseil, premiere, DernierePlace);
  // A participant may sit in many councils. The sets belong to the caller and are shared from one
  // council to the next, so that each participant's unavailabilities are cut once for a session;
  // the genre serves as the index of the set.
  const auto couper = [&](std::uint8_t genre, std::uint32_t participant) {
    if (participant == 0 || !traites.Genres[genre].insert(participant).second) return;
    WinIndisponibiliteParticipantConseil::RetirerIndisponibiliteParticipant(
        session, genre, participant, premiere, DernierePlace);
  };
  couper(WinParticipantConseil::GenrePresident, cours.PresidentConseil);
  for (const auto& l : Liens(Unite().Vue()[conseil].Cours, GenreProf))
    couper(WinParticipantConseil::GenreProfesseur, l.second);
  WinConvocationConseil::ParcourirConvocationsDuConseil(conseil, [&] {
    const TConvocationConseil& c = *WinConvocationConseil::Unite().Tampon();
    couper(c.GenreConvoque, c.RessourceConvoquee);
    return false;
  });
}

// Converts a place and duration from the base's grid to that of the session's day, both changed in
// place. When nothing of the course falls within that day, the answer is false, duree is 0 and
// place is left untouched.
bool PlaceCoursDansJourneeSession(const TSessionConseil& s, std::int32_t& place,
                                  std::int32_t& duree) {
  const std::int64_t tpph = WinPreference::InfosBaseCourante().PlacesParHeure;
  std::int64_t t = place, d = duree;
  if (tpph <= 0 || s.DureeParJour <= 0) {
    duree = 0;
    return false;
  }
  // The course begins before the session's day. If it also ends by then, nothing is left;
  // otherwise the early part is cut: with the day opening at place 8, a course at 6 lasting 4
  // keeps 2 places from 0.
  if (t < s.PlaceRelativeAZem) {
    if (s.PlaceRelativeAZem >= t + d) {
      duree = 0;
      return false;
    }
    d -= s.PlaceRelativeAZem - t;
    t = 0;
  } else {
    t -= s.PlaceRelativeAZem;
  }
  // The start is rounded down and the duration up. From 4 places an hour to 6, start 2 gives 12 /
  // 4 = 3, and duration 3 gives (18 + 3) / 4 = 5 where the exact value is 4.5.
  t = s.PlacesParHeure * t / tpph;
  d = (s.PlacesParHeure * d + tpph - 1) / tpph;
  if (t >= s.DureeParJour) {
    duree = 0;
    return false;
  }
  // What runs past the end of the session's day is cut off.
  d = std::min<std::int64_t>(d, s.DureeParJour - t);
  place = static_cast<std::int32_t>(t);
  duree = static_cast<std::int32_t>(d);
  return true;
}

std::vector<std::uint32_t> ParticipationsProfesseurClasse(std::uint32_t professeur,
                                                          std::uint32_t classe, TDateTime jour) {
  std::vector<std::uint32_t> liens;
  const TVueTable<TCours> cours = WinCours::Unite().Vue();
  // A course linked to the class more than once is met again in the list. Without this memory its
  // teacher links would be answered twice and later deleted twice.
  std::vector<std::uint32_t> vus;
  for (const std::uint32_t n : CoursDeRessource(GenreClasse, classe)) {
    const TCours* c = cours.Si(n);
    if (!c || c->StatutCours != 1 || std::find(vus.begin(), vus.end(), n) != vus.end()) continue;
    vus.push_back(n);
    if (!ChercherConseilDeCours(n)) continue;
    // Whole days are compared, so a session that ends on the given day still counts.
    TSessionConseil s{};
    // A session that ended is history: its councils keep their participants.
    if (!SessionDe(Unite().NumeroCourant(), s) || std::trunc(s.DateFin) < std::trunc(jour)) continue;
    for (const auto& [lien, ressource] : Liens(n, GenreProf))
      if (ressource == professeur) liens.push_back(lien);
  }
  return liens;
}

void SupprimerParticipations(const std::vector<std::uint32_t>& liens) {
  // Takes link numbers gathered beforehand, such as those of ParticipationsProfesseurClasse, so
  // the deletions do not disturb the search that found them.
  for (const std::uint32_t l : liens) RCR::SupprimerRelation(l);
}

TDateTime DateConseil(std::uint32_t conseil) {
  TCours cours{};
  TSessionConseil s{};
  if (!CoursDuConseil(conseil, cours) || !WinCours::EstPlace(cours.Etat) || !SessionDe(conseil, s) ||
      s.DureeParJour <= 0)
    return 0;
  // The whole division gives the day, counted from 0: with 10 places a day, place 23 is on day 2,
  // the third. An unplaced council gives the date 0, which callers take as no date.
  return WinSessionConseil::DateDuJourDeSession(s, cours.Place / s.DureeParJour);
}

bool CoursCourantALieuALaDate(TDateTime date) {
  TSessionConseil s{};
  if (WinCours::Unite().NumeroCourant() == 0 ||
      !WinSessionConseil::CopierSessionConseil(WinSessionConseil::SessionConseilCourante(), s))
    return false;
  const TDateTime jour = std::floor(date);
  if (jour < std::floor(s.DateDebut) || jour > std::floor(s.DateFin)) return false;
  // The count of working days includes both ends, so a single day counts as 1 when it is worked
  // and the course is ruled out on a day off.
  if (WinSessionConseil::JoursOuvresEntre(jour, jour) != 1) return false;
  if (WinJoursOuvres::IndiceDuJourDeLaDate(jour) !=
      WinJoursOuvres::IndiceDuJourDeLaPlace(WinCours::PlaceCoursCourant()))
    return false;
  // The week is checked against 1 to 52 before the course's weeks are asked about it; a date
  // outside that range is no day of the course.
  const std::int64_t semaine = WinFrequence::NumeroSemaineDeDate(jour);
  return semaine >= 1 && semaine <= 52 &&
         WinCours::Unite().Tampon()->DomaineCours.Contient(static_cast<int>(semaine));
}

bool PlaceDuCoursDansSession(std::uint32_t session, std::int32_t& place, std::int32_t& duree,
                             TDateTime date) {
  TGardePosition garde(WinSessionConseil::Unite());
  TSessionConseil s{};
  const std::int32_t placesParJour = WinPreference::InfosBaseCourante().PlacesParJour;
  // The session is made current before the course is tested, since that test looks at the current
  // session and not at one passed to it. The guard restores the caller's session.
  if (placesParJour <= 0 || !WinSessionConseil::AllerALaSessionConseil(session) ||
      !WinSessionConseil::CopierSessionConseil(session, s) || !CoursCourantALieuALaDate(date))
    return false;
  place = WinCours::PlaceCoursCourant() % placesParJour;
  duree = WinCours::Unite().Tampon()->Duree;
  if (!PlaceCoursDansJourneeSession(s, place, duree)) return false;
  // Adds the days gone by to the place in the day. On the third working day of a session with 10
  // places a day, place 4 becomes (3 - 1) * 10 + 4 = 24.
  place += (WinSessionConseil::JoursOuvresEntre(s.DateDebut, date) - 1) * s.DureeParJour;
  return true;
}

bool ConseilPlaceGeneParCours(std::uint32_t conseil, std::uint32_t cours) {
  TCours c{};
  if (!CoursDuConseil(conseil, c) || !WinCours::EstPlace(c.Etat) || c.Place >= PlaceNonPlacee)
    return false;
  const TDateTime date = DateConseil(conseil);
  std::int32_t place = 0, duree = 0;
  {
    // The course has to be current while it is located. The guard ends with the block, so what
    // follows reads the council by its number with the caller's position restored.
    TGardePosition garde(WinCours::Unite());
    if (date == 0 || !WinCours::AllerAuCours(cours) ||
        !PlaceDuCoursDansSession(SessionDuConseilDeClasse(conseil), place, duree, date))
      return false;
  }
  // Touching is not overlapping: a course at places 10 and 11 does not hinder a council starting
  // at 12, as 10 + 2 <= 12. A duration of 0 counts as one place on both sides.
  if (place + std::max(duree, 1) <= c.Place || place >= c.Place + std::max<std::int32_t>(c.Duree, 1))
    return false;
  const std::uint32_t coursConseil = Unite().Vue()[conseil].Cours;
  const TVueTable<TRelationCoursRessource> liens = RCR::Unite().Vue();
  // An overlap hinders only a council with at least one compulsory resource. That the course
  // shares a resource with the council is not tested here.
  for (const std::uint32_t l : RCR::RelationsDuCours(coursConseil))
    if (liens[l].RessourceObligatoire) return true;
  return false;
}

namespace {

// A placed council's course and session; false otherwise.
bool ConseilPlace(std::uint32_t conseil, TCours& c, TSessionConseil& s) {
  // The test on the day's length comes with the rest because the callers divide by it straight
  // away.
  return CoursDuConseil(conseil, c) && WinCours::EstPlace(c.Etat) && c.Place < PlaceNonPlacee &&
         c.Place >= 0 && SessionDe(conseil, s) && s.DureeParJour > 0;
}

std::string DureeEnTexte(std::int64_t places, std::int32_t placesParHeure) {
  if (placesParHeure <= 0) return {};
  // The length of one place in minutes is a whole division made first, so the places per hour are
  // expected to divide 60: with 6 an hour, a place is 10 minutes and 9 places make 90.
  return TCustomTime::MinutesEnChaine(static_cast<std::int32_t>(places * (60 / placesParHeure)));
}

}  // namespace

std::string DateConseilEnTexte(std::uint32_t conseil, std::string_view format) {
  const TDateTime d = DateConseil(conseil);
  return d > 0 ? FormatDateTime(format, d) : std::string();
}

std::string HeureDebutConseilEnTexte(std::uint32_t conseil) {
  TCours c{};
  TSessionConseil s{};
  if (!ConseilPlace(conseil, c, s)) return {};
  return LibelleDebutPlace(SessionDuConseilDeClasse(conseil), c.Place % s.DureeParJour);
}

std::string HeureFinConseilEnTexte(std::uint32_t conseil) {
  TCours c{};
  TSessionConseil s{};
  if (!ConseilPlace(conseil, c, s)) return {};
  const std::uint32_t session = SessionDuConseilDeClasse(conseil);
  // The last place occupied, taken within its day. With 10 places a day, place 23 and duration 4,
  // it is 26 % 10 = 6: the end label of place 6 is used or, when that is empty, the start label of
  // place 7.
  const std::int32_t a = (c.Place + std::max<std::int32_t>(c.Duree, 1) - 1) % s.DureeParJour;
  if (std::string fin = LibellePlace(session, a, WinHoraireSession::FinDePlace); !fin.empty()) return fin;
  if (c.Duree < s.DureeParJour) return LibelleDebutPlace(session, a + 1);
  return {};
}

std::string DureeConseilEnTexte(std::uint32_t conseil) {
  TCours c{};
  TSessionConseil s{};
  if (!CoursDuConseil(conseil, c) || !SessionDe(conseil, s)) return {};
  return DureeEnTexte(c.Duree, s.PlacesParHeure);
}

std::string DureeConseilsEnTexte(const std::vector<std::uint32_t>& conseils) {
  // The places of all the readable councils are added, then converted with the places per hour of
  // the last one read. The total has a meaning only if the councils share that rate.
  std::int64_t places = 0;
  std::int32_t parHeure = 0;
  for (const std::uint32_t conseil : conseils) {
    TCours c{};
    TSessionConseil s{};
    if (!CoursDuConseil(conseil, c) || !SessionDe(conseil, s)) continue;
    places += c.Duree;
    parHeure = s.PlacesParHeure;
  }
  return DureeEnTexte(places, parHeure);
}

std::string SallesConseilEnTexte(std::uint32_t conseil) {
  if (!Unite().Handle() || !Unite().Existe(conseil)) return {};
  std::string texte;
  const TVueTable<TRelationCoursRessource> liens = RCR::Unite().Vue();
  for (const std::uint32_t l : RCR::RelationsDuCours(Unite().Vue()[conseil].Cours, RCR::Salle)) {
    if (!texte.empty()) texte += ", ";
    texte += WinSalle::NomSalle(liens[l].Ressource);
  }
  return texte;
}

std::string ClotureNotesEnTexte(std::uint32_t conseil) {
  if (!Unite().Handle() || !Unite().Existe(conseil)) return {};
  const TDateTime d = Unite().Vue()[conseil].ClotureNotes;
  // A date of 0 means that no closing date was set, and gives an empty text rather than the
  // calendar's origin.
  return d > 0 ? Date(d) : std::string();
}

bool ExisteConseilEnEchecDansSessionCourante() {
  const std::uint32_t session = WinSessionConseil::SessionConseilCourante();
  if (session == 0) return false;
  for (const std::uint32_t conseil : ListeConseilsDeSession(session)) {
    TCours c{};
    if (CoursDuConseil(conseil, c) && c.Etat == EtatEchec) return true;
  }
  return false;
}

bool ConseilModifieDepuis(std::uint32_t conseil, TDateTime moment) {
  TCours c{};
  // Strictly later: a change made at that very moment does not count, nor does a council that has
  // no course.
  return CoursDuConseil(conseil, c) && c.DerniereModif > moment;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
  // The course and class units reach the councils through these function slots. Until they are
  // filled here, those units have no council code to call.
  WinCours::Services.AllerAuConseilDuCoursCourant = &AllerAuConseilDuCoursCourant;
  WinCours::Services.SupprimerConseilDeClasseCourant = [](bool forcer) {
    return SupprimerConseilCourant(forcer);
  };
  // A class's councils go with it: each council course linked to it is
  // deleted, and its council with it.
  WinClasse::Services.SupprimerConseilsDeClasse = [](std::uint32_t classe) {
    const TVueTable<TCours> cours = WinCours::Unite().Vue();
    // Filled completely before the first deletion, which alters the very links being read. A
    // course linked twice to the class is kept once.
    std::vector<std::uint32_t> conseils;
    for (const std::uint32_t n : CoursDeRessource(GenreClasse, classe)) {
      const TCours* c = cours.Si(n);
      if (c && c->StatutCours == 1 && std::find(conseils.begin(), conseils.end(), n) == conseils.end())
        conseils.push_back(n);
    }
    for (const std::uint32_t n : conseils) {
      // With a council record, deleting the council takes its course along through the cascade. A
      // council course that has no record is deleted directly.
      if (ChercherConseilDeCours(n))
        SupprimerConseilCourant(true);
      else
        WinCours::SupprimerCours(n, true);
    }
  };
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinConseilDeClasse
