/*
 * Holds the table of meetings, with its rules, file layouts and indexes, and the operations on the
 * meetings. The wishes of the two sides drive the rest: RencontreNonRequise decides from them
 * whether a meeting is to be held, and so whether it keeps its place and may be extracted. The
 * functions named Courante work on the table's current record, so the caller moves there first;
 * the walks make their records current in turn. The last part compares the parents linked to a
 * student's coming meetings with the student's own and repairs the links, collecting record
 * numbers before it changes or deletes meetings.
 */
#include "model/meetings/WinRencontre.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinLegendeGrilleRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/WinTraitement.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"

namespace zem::WinRencontre {

namespace {

using R = TRencontre;

const Traduction::TTexte Textes[] = {
    {"WinRencontreFacultative", "Facultative"},
    {"WinRencontreSouhaitee", "Souhaitée"},
    {"WinRencontreIndispensable", "Indispensable"},
    {"WinRencontrePasDeRencontre", "Pas de rencontre"},
};

std::string VraiFaux(bool b) { return b ? "vrai" : "faux"; }

// What a wish changed does: the meeting is to be held unless either side
// wants none or both are optional; one that need no longer be held leaves
// its place.
void ApresVoeu() {
  const R& r = *Unite().Tampon();
  const bool requise = !RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur);
  ModifierEstIndispensableRencontreCourante(requise);
  // A meeting without place has nothing to give back, so the calculator is called for placed ones
  // alone.
  if (!requise && EstPlacee(Unite().Tampon()->Etat))
    WinCalculRencontres::PlacerRencontreCourante(NonPlace, PasDePlace, true);
}

// Two rules that keep state and place in step: a placed meeting lies inside one clock hour, an
// unplaced one holds PasDePlace. A meeting placed at minute 590 for 20 minutes runs into the next
// hour at 600, so the correction takes away both its state and its place, after which the second
// rule holds too.
bool VerifierPlaces(bool corriger, bool signaler) {
  const bool placee = Unite().VerifierRegle(
      "Place incorrecte pour la rencontre placée ", {0},
      [] {
        const R& r = *Unite().Tampon();
        return !EstPlacee(r.Etat) || PlaceCorrecte(r.Place, r.Duree);
      },
      [] {
        ModifierEtatRencontreCourante(NonPlace);
        ModifierPlaceRencontreCourante(PasDePlace);
      },
      corriger, signaler);
  if (!Unite().Tampon() || Unite().NumeroCourant() == 0) return false;
  const bool nonPlacee = Unite().VerifierRegle(
      "Place incorrecte pour la rencontre non placée ", {0},
      [] {
        const R& r = *Unite().Tampon();
        return EstPlacee(r.Etat) || r.Place == PasDePlace;
      },
      [] { ModifierPlaceRencontreCourante(PasDePlace); }, corriger, signaler);
  return placee && nonPlacee;
}

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "Rencontre", "Rencontre", "la rencontre");
  t.Modificateur(ChampClasse, &R::PointeurClasse, TOptionsModificateur{.Mot = "CLASSE"})
      .Modificateur(ChampPlace, &R::Place, TOptionsModificateur{.Mot = "PLACE"})
      .Modificateur(
          ChampDuree, &R::Duree,
          TOptionsModificateur{.Liste = true,
                               .Mot = "DUREE",
                               .Admettre =
                                   [](const void* a, const void* v) {
                                     // The limits apply to placed and unplaced meetings alike. For
                                     // a placed one the free minutes are measured on the table's
                                     // current record, so the meeting being changed has to be that
                                     // one; a shorter duration needs no such measure, since it
                                     // takes no new minute.
                                     const R& r = *static_cast<const R*>(a);
                                     const std::int32_t d = *static_cast<const std::int32_t*>(v);
                                     if (d < DureeMinimale || d > DureeMaximale) return false;
                                     if (!EstPlacee(r.Etat)) return true;
                                     // A placed meeting grows only into the
                                     // minutes its teacher and parents have
                                     // free after it.
                                     return PlaceCorrecte(r.Place, d) &&
                                            (d <= r.Duree ||
                                             d <= DureeMaximaleRencontreCourante(1, true));
                                   }})
      .Modificateur(ChampMeilleurePlace, &R::MeilleurePlace,
                    TOptionsModificateur{.Mot = "MEILLEUREPLACE"})
      .Modificateur(ChampNonUrgence, &R::NonUrgence, TOptionsModificateur{.Mot = "NONURGENCE"})
      .Modificateur(ChampEtat, &R::Etat, TOptionsModificateur{.Liste = true, .Mot = "ETAT"})
      .Modificateur(ChampVoeuEleve, &R::VoeuEleve,
                    TOptionsModificateur{.Effet = &ApresVoeu, .Mot = "VOEUELEVE"})
      .Modificateur(ChampVoeuProfesseur, &R::VoeuProfesseur,
                    TOptionsModificateur{.Effet = &ApresVoeu, .Mot = "VOEUPROFESSEUR"})
      .Modificateur(ChampMatiere, &R::PointeurMatiere,
                    TOptionsModificateur{.Liste = true, .Mot = "MATIERE"})
      .Modificateur(ChampEstIndispensable, &R::EstIndispensable,
                    TOptionsModificateur{.Mot = "ESTINDISPENSABLE"})
      .Modificateur(ChampCreationManuelle, &R::CreationManuelle,
                    TOptionsModificateur{.Mot = "CREATIONMANUELLE"});
  t.MotsCommandes("RENCONTRES", WinTraitement::TGenreMot::Feminin);
  // The references in the order of the checks. A meeting goes with its
  // session, student, teacher or class; a deleted subject gives it the
  // default one.
  t.Reference(&R::PointeurSessionRencontre, "NumeroSessionRencontre", WinSessionRencontre::NomTable,
              {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::PointeurEleve, "NumeroEleve", "ELEVE", {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::PointeurProfesseur, "NumeroProfesseur", "PROFESSEUR",
              {.SansParDefaut = true,
               .Suppression = TSuppression::Supprimer,
               .Utilisation = BitProfesseur});
  t.Reference(
      &R::PointeurClasse, "NumeroClasse", "CLASSE",
      {.Champ = ChampClasse, .Suppression = TSuppression::Supprimer, .Utilisation = BitClasse});
  t.Reference(&R::PointeurMatiere, "NumeroMatiere", "MATIERE",
              {.Champ = ChampMatiere,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = BitMatiere});
  // Bytes 0 to 50 are common to the two layouts declared below, so they are written once; a field
  // moved here moves in both.
  const auto champs = [&t] {
    t.Champ(&R::Ident, 0)
        .Champ(&R::PointeurSessionRencontre, 4)
        .Champ(&R::PointeurEleve, 8)
        .Champ(&R::PointeurClasse, 12)
        .Champ(&R::PointeurProfesseur, 16)
        .Zeros(20, 4)
        .Champ(&R::PointeurMatiere, 24)
        .Champ(&R::Place, 28)
        .Champ(&R::Duree, 32)
        .Champ(&R::Etat, 36)
        .Zeros(37, 3)
        .Champ(&R::MeilleurePlace, 40)
        .Champ(&R::NonUrgence, 44)
        .Champ(&R::VoeuEleve, 48)
        .Champ(&R::VoeuProfesseur, 49)
        .Champ(&R::EstIndispensable, 50);
    // Until the base's settings give the extraction, the meetings to be
    // held are extracted.
    t.ApresDecodage([](const std::uint8_t*, R& r) {
      // The layout has no byte for the failure, so a meeting just read has none noted.
      r.CodeEchec = 0;
      r.RessourceEchec = 0;
      r.EstExtraite = r.EstIndispensable;
      return true;
    });
  };
  t.Disposition(TailleFichier);
  champs();
  t.Champ(&R::CreationManuelle, 51);
  // The layout for versions before 11 leaves byte 51 undeclared and gives CreationManuelle the
  // constant 1.
  t.Disposition(TailleFichier, AvantVersion(11));
  champs();
  t.Constante(&R::CreationManuelle, 1);
  // None of these indexes is unique: a student may have several meetings with one teacher in a
  // session, one for each parent met apart. The leading segment is what the walks below search on;
  // in the student's and the teacher's indexes the second narrows the search to one session.
  t.Index(IndexSession, false)
      .Segment(&R::PointeurSessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurEleve, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurProfesseur, Comparai::ComparaisonCardinaux);
  t.Index(IndexEleve, false)
      .Segment(&R::PointeurEleve, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurSessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurProfesseur, Comparai::ComparaisonCardinaux);
  t.Index(IndexProfesseur, false)
      .Segment(&R::PointeurProfesseur, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurSessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurEleve, Comparai::ComparaisonCardinaux);
  t.Index(IndexClasse, false)
      .Segment(&R::PointeurClasse, Comparai::ComparaisonCardinaux)
      .Segment(&R::PointeurSessionRencontre, Comparai::ComparaisonCardinaux);
  // Changing the extraction, the state or the urgency moves a meeting within this index, so a walk
  // along it must not change them under way.
  t.Index(IndexCalcul, false)
      .Segment(&R::PointeurSessionRencontre, Comparai::ComparaisonCardinaux)
      .Segment(&R::EstExtraite, Comparai::ComparaisonBooleensInverses)
      .Segment(&R::Etat, Comparai::ComparaisonCaracteres)
      .Segment(&R::NonUrgence, Comparai::ComparaisonEntiers);
  t.Decrire(3, "PointeurSessionRencontre", &R::PointeurSessionRencontre)
      .Decrire(4, "PointeurEleve", &R::PointeurEleve)
      .Decrire(5, "PointeurProfesseur", &R::PointeurProfesseur)
      .Decrire(6, "PointeurClasse", &R::PointeurClasse)
      .Decrire(7, "PointeurMatiere", &R::PointeurMatiere)
      .Decrire(8, "Place", &R::Place)
      .Decrire(9, "Duree", &R::Duree)
      .Decrire(10, "MeilleurePlace", &R::MeilleurePlace)
      .Decrire(11, "NonUrgence", &R::NonUrgence)
      .DecrireTexte(12, "VoeuEleve", [](const R& r) { return TexteVoeu(r.VoeuEleve); })
      .DecrireTexte(13, "VoeuProfesseur", [](const R& r) { return TexteVoeu(r.VoeuProfesseur); })
      .DecrireTexte(14, "EstIndispensable", [](const R& r) { return VraiFaux(r.EstIndispensable); })
      .DecrireTexte(15, "CreationManuelle",
                    [](const R& r) { return VraiFaux(r.CreationManuelle); });
  t.D.Initialiser = [](void* a) {
    // The starting values agree with the rules: NonPlace goes with PasDePlace, and two wishes
    // Souhaitee make a meeting that is to be held, hence EstIndispensable and EstExtraite true. A
    // default changed here has to keep that agreement, because ApresVoeu runs on later changes of
    // a wish and not on these lines.
    R& r = *static_cast<R*>(a);
    r.PointeurClasse = WinClasse::NumeroClasseParDefaut();
    r.PointeurProfesseur = WinProfesseur::NumeroProfesseurParDefaut();
    r.PointeurMatiere = WinMatiere::NumeroMatiereParDefaut();
    r.Place = PasDePlace;
    r.Duree = WinSessionRencontre::DureeRencontreParDefaut;
    r.MeilleurePlace = PasDePlace;
    r.Etat = NonPlace;
    r.VoeuEleve = Souhaitee;
    r.VoeuProfesseur = Souhaitee;
    r.EstExtraite = true;
    r.EstIndispensable = true;
  };
  t.D.VerifierAutres = &VerifierPlaces;
  // After a base is read: a new calculator for it, and the placed meetings
  // that no longer lie inside their session's hours fail.
  t.D.ApresLecture = [](TNetXi&) {
    WinCalculRencontres::CreerCalculateur();
    WinCalculRencontres::VerifierRencontresHorsSession();
    return true;
  };
  // The user's extraction, saved with the base's settings.
  t.D.ChampExtraction = static_cast<std::int32_t>(offsetof(R, EstExtraite));
  // Its parents' links and its own unavailabilities go with a meeting.
  t.Cascade("RELATIONRENCONTRERESPONSABLE.NumeroRencontre")
      .Cascade("DISPONIBILITERENCONTRE.NumeroParticipant");
  return std::move(t).Description();
}

// Counts through whichever walk it is given. The action answers false to go on to the next record,
// so the walk runs to its end; the test sees the table's buffer, not a copy.
std::uint32_t Compter(const std::function<bool(const std::function<bool()>&)>& parcourir,
                      const std::function<bool(const R&)>& retenir) {
  std::uint32_t n = 0;
  parcourir([&] {
    if (retenir(*Unite().Tampon())) ++n;
    return false;
  });
  return n;
}

}  // namespace

TTableDe<TRencontre>& Unite() {
  static TTableDe<TRencontre> unite(Description());
  return unite;
}

// One refusal is enough to drop a meeting, even against Indispensable; two sides at Facultative
// drop it too, while Facultative against Souhaitee keeps it. The extraction, the place and the
// saturation count rest on this answer.
bool RencontreNonRequise(std::uint8_t voeuEleve, std::uint8_t voeuProfesseur) {
  return voeuEleve == PasDeRencontre || voeuProfesseur == PasDeRencontre ||
         (voeuEleve == Facultative && voeuProfesseur == Facultative);
}

// Rank 0 is for two sides at Indispensable, and on such unequal wishes the teacher's weighs more:
// Indispensable from the teacher with Souhaitee from the student gives 1, the reverse 2. The
// teacher comes first here, unlike in RencontreNonRequise, and both are plain bytes, so a swap
// still compiles.
std::uint8_t PrioriteRencontre(std::uint8_t voeuProfesseur, std::uint8_t voeuEleve) {
  struct TCas {
    std::uint8_t Professeur, Eleve, Priorite;
  };
  static constexpr TCas Cas[] = {
      {Indispensable, Indispensable, 0}, {Indispensable, Souhaitee, 1},
      {Souhaitee, Indispensable, 2},     {Indispensable, Facultative, 3},
      {Facultative, Indispensable, 4},   {Souhaitee, Souhaitee, 5},
      {Souhaitee, Facultative, 6},
  };
  for (const TCas& c : Cas)
    if (c.Professeur == voeuProfesseur && c.Eleve == voeuEleve) return c.Priorite;
  return 7;
}

std::uint8_t PrioriteRencontreDeNumero(std::uint32_t numero) {
  R r{};
  if (!Unite().CopierArticle(numero, &r)) return 7;
  return PrioriteRencontre(r.VoeuProfesseur, r.VoeuEleve);
}

// A meeting's place has a meaning in these three states; the code that needs to know asks here
// rather than list the states again.
bool EstPlacee(std::uint8_t etat) { return etat == Impose || etat == ToujoursPose || etat == Pose; }

std::string TexteVoeu(std::uint8_t voeu) {
  // The wish is used as index, so the keys stand in the order of the wish values; a value past the
  // table gives an empty text.
  static constexpr const char* Cles[] = {"WinRencontreFacultative", "WinRencontreSouhaitee",
                                         "WinRencontreIndispensable", "WinRencontrePasDeRencontre"};
  return voeu < std::size(Cles) ? Traduction::Traduire(Cles[voeu]) : std::string();
}

std::uint32_t CouleurVoeu(std::uint8_t voeu) {
  static constexpr std::uint32_t Couleurs[] = {0xFFFFFF, 0x5DB9F7, 0xAAEC7E, 0x5959F9};
  return voeu < std::size(Couleurs) ? Couleurs[voeu] : 0x1FFFFFFF;
}

// PasDePlace is also the end of the valid minutes, so an unplaced meeting fails at once. The hour
// test uses the last minute held, not the end: 585 for 15 minutes ends on 599 and passes (9 and
// 9), 590 for 15 ends on 604 and fails (9 and 10).
bool PlaceCorrecte(std::int32_t place, std::int32_t duree) {
  if (place < 0 || place >= PasDePlace || duree < 1 || place + duree > PasDePlace) return false;
  return place / 60 == (place + duree - 1) / 60;
}

// How long the current meeting could become by growing after its place (sens above 0) or before it
// (below 0), its present minutes included. It starts from the present duration and adds free
// minutes one by one until the hour, the session, another meeting or the ceiling stops it. Without
// direction the answer is 0, without permission DureeMinimale.
std::int32_t DureeMaximaleRencontreCourante(int sens, bool autoriser) {
  if (sens == 0) return 0;
  if (!autoriser) return DureeMinimale;
  auto& u = Unite();
  const std::uint32_t rencontre = u.NumeroCourant();
  TRencontre r{};
  if (rencontre == 0 || !u.CopierArticle(rencontre, &r)) return 0;
  // An unplaced meeting has no neighbours to run into, so the general ceiling applies.
  if (!EstPlacee(r.Etat) || r.Place >= PasDePlace) return DureeMaximale;
  TSessionRencontre s{};
  if (r.PointeurSessionRencontre == 0 ||
      !WinSessionRencontre::Unite().CopierArticle(r.PointeurSessionRencontre, &s))
    return r.Duree;
  // The other placed meetings of its teacher and of its parents.
  TGardePosition garde(u);
  namespace L = WinLegendeGrilleRencontre;
  std::vector<TRencontre> autres = L::RencontresPlaceesDeLaRessource(
      RessourceProfesseur, r.PointeurProfesseur, r.PointeurSessionRencontre, rencontre);
  for (const std::uint32_t p : L::ResponsablesDeLaRencontre(rencontre)) {
    const std::vector<TRencontre> v = L::RencontresPlaceesDeLaRessource(
        RessourceResponsable, p, r.PointeurSessionRencontre, rencontre);
    // A meeting shared by the teacher and a parent may stand twice in the list, which changes
    // nothing for the test of a free minute.
    autres.insert(autres.end(), v.begin(), v.end());
  }
  const auto libre = [&](std::int32_t m) {
    // The end is excluded: a meeting at 600 for 10 minutes takes 600 to 609 and leaves 610 free.
    return std::none_of(autres.begin(), autres.end(),
                        [&](const TRencontre& o) { return o.Place <= m && m < o.Place + o.Duree; });
  };
  std::int32_t n = r.Duree;
  if (sens > 0) {
    // Take a meeting at 600 for 10 minutes, the session open until 720 and the next meeting at
    // 625: the limit is 660, minutes 610 to 624 are free, and n goes from 10 to 25.
    const std::int32_t limite = std::min((r.Place / 60) * 60 + 60, s.DebutSession + s.Duree);
    for (std::int32_t m = r.Place + r.Duree; m < limite && n < 60 && libre(m); ++m) ++n;
  } else {
    // Here the limit itself belongs to the room: at 630 for 10 minutes in a session starting at
    // 615, minutes 629 down to 615 add 15.
    const std::int32_t limite = std::max((r.Place / 60) * 60, s.DebutSession);
    for (std::int32_t m = r.Place - 1; m >= limite && n < 60 && libre(m); --m) ++n;
  }
  return std::min<std::int32_t>(DureeMaximale, std::max(n, r.Duree));
}

// The refusals come before the record is made. The class and the duration are taken once, at this
// moment, from the student and the session. No parent is linked here: that is a separate step
// through WinRelationRencontreResponsable.
bool CreerRencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur) {
  if (!WinSessionRencontre::ExisteSessionRencontre(session) || !WinEleve::ExisteEleve(eleve) ||
      professeur == 0 || professeur == WinProfesseur::NumeroProfesseurParDefaut() ||
      !WinProfesseur::ExisteProfesseur(professeur))
    return false;
  std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
  // A student without class still gets a reference, the default class.
  if (classe == 0) classe = WinClasse::NumeroClasseParDefaut();
  const std::int32_t duree = WinSessionRencontre::DureeRencontreSessionRencontre(session);
  return Unite().Creer([&](void* a) {
    R& r = *static_cast<R*>(a);
    r.PointeurSessionRencontre = session;
    r.PointeurEleve = eleve;
    r.PointeurProfesseur = professeur;
    r.PointeurClasse = classe;
    r.Duree = duree;
  });
}

bool ModifierEstExtraiteRencontreCourante(bool valeur) {
  R* r = Unite().Tampon();
  if (!r || Unite().NumeroCourant() == 0) return false;
  // Taking a meeting into the extraction can be refused, leaving it cannot: false is accepted
  // whatever the wishes.
  if (valeur && RencontreNonRequise(r->VoeuEleve, r->VoeuProfesseur)) return false;
  r->EstExtraite = valeur;
  return Xi::Modifier(Unite().Handle());
}

bool ModifierCodeEchecRencontreCourante(std::int32_t code, std::uint32_t ressource) {
  R* r = Unite().Tampon();
  if (!r || Unite().NumeroCourant() == 0) return false;
  // Code and resource are written together, because RaisonDeLaRencontre reads both to build the
  // reason; code 0 means no failure.
  r->CodeEchec = code;
  r->RessourceEchec = ressource;
  return Xi::Modifier(Unite().Handle());
}

void ExtraireRencontres() {
  // The extraction chosen before is overwritten. The walk does not follow IndexCalcul, in which
  // this very change would move the record.
  Unite().Parcourir(0, [] {
    TRencontre& r = *Unite().Tampon();
    r.EstExtraite = !RencontreNonRequise(r.VoeuEleve, r.VoeuProfesseur);
    Xi::Modifier(Unite().Handle());
    return false;
  });
}

bool SupprimerRencontreOuLienResponsableCourant() {
  const std::uint32_t rencontre = Unite().NumeroCourant();
  const std::uint32_t responsable = WinResponsable::Unite().NumeroCourant();
  if (rencontre == 0 || responsable == 0) return false;
  // Both tests are needed: a meeting with one link goes only if that link is the current parent's.
  // If it belongs to somebody else, the search below finds nothing and the answer is false with
  // nothing deleted.
  if (WinRelationRencontreResponsable::NombreDeResponsablesDeLaRencontre(rencontre) == 1 &&
      WinRelationRencontreResponsable::ExisteLien(rencontre, responsable))
    return SupprimerRencontre(rencontre, false);
  TGardePosition garde(WinRelationRencontreResponsable::Unite());
  return WinRelationRencontreResponsable::AllerALaRelationRencontreResponsable(rencontre,
                                                                               responsable) &&
         WinRelationRencontreResponsable::SupprimerRelationRencontreResponsableCourante(false);
}

bool AllerALaRencontre(std::uint32_t session, std::uint32_t eleve, std::uint32_t professeur) {
  if (!Unite().Handle()) return false;
  // Several meetings can share these three keys; the first number found becomes current and the
  // rest are left aside.
  const std::vector<std::uint32_t> numeros = Unite().NumerosDeLaCle(
      IndexSession,
      [&](R& r) {
        r.PointeurSessionRencontre = session;
        r.PointeurEleve = eleve;
        r.PointeurProfesseur = professeur;
      },
      [&](const R& r) {
        return r.PointeurSessionRencontre == session && r.PointeurEleve == eleve &&
               r.PointeurProfesseur == professeur;
      });
  return !numeros.empty() && AllerALaRencontre(numeros.front());
}

// The walk needs just the leading segment of its index: the first function sets where it starts,
// the second says which records still belong to it. The other walks by key below work alike.
bool ParcourirRencontresDeLaSession(std::uint32_t session, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexSession, [&](R& r) { r.PointeurSessionRencontre = session; },
      [&](const R& r) { return r.PointeurSessionRencontre == session; }, action);
}

bool ParcourirRencontresDeLEleve(std::uint32_t eleve, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexEleve, [&](R& r) { r.PointeurEleve = eleve; },
      [&](const R& r) { return r.PointeurEleve == eleve; }, action);
}

bool ParcourirRencontresDeLEleveDansLaSession(std::uint32_t session, std::uint32_t eleve,
                                              const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexEleve,
      [&](R& r) {
        r.PointeurEleve = eleve;
        r.PointeurSessionRencontre = session;
      },
      [&](const R& r) { return r.PointeurEleve == eleve && r.PointeurSessionRencontre == session; },
      action);
}

bool ParcourirRencontresDeLaClasse(std::uint32_t classe, const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexClasse, [&](R& r) { r.PointeurClasse = classe; },
      [&](const R& r) { return r.PointeurClasse == classe; }, action);
}

bool ParcourirRencontresDuProfesseur(std::uint32_t professeur,
                                     const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexProfesseur, [&](R& r) { r.PointeurProfesseur = professeur; },
      [&](const R& r) { return r.PointeurProfesseur == professeur; }, action);
}

bool ParcourirRencontresDuProfesseurDansLaSession(std::uint32_t session, std::uint32_t professeur,
                                                  const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexProfesseur,
      [&](R& r) {
        r.PointeurProfesseur = professeur;
        r.PointeurSessionRencontre = session;
      },
      [&](const R& r) {
        return r.PointeurProfesseur == professeur && r.PointeurSessionRencontre == session;
      },
      action);
}

bool ParcourirRencontresDeLaMatiere(std::uint32_t matiere, const std::function<bool()>& action) {
  // No index of the table starts with the subject, so this walk selects on the field itself.
  return Unite().ParcourirDe(&R::PointeurMatiere, matiere, action);
}

std::uint32_t NombreDeRencontresDeLaSession(std::uint32_t session) {
  return Compter([&](const auto& a) { return ParcourirRencontresDeLaSession(session, a); },
                 [](const R&) { return true; });
}

std::uint32_t NombreDeRencontresPlaceesDeLaSession(std::uint32_t session) {
  return Compter([&](const auto& a) { return ParcourirRencontresDeLaSession(session, a); },
                 [](const R& r) { return EstPlacee(r.Etat); });
}

std::uint32_t NombreDeRencontresIndispensables() {
  return Compter([](const auto& a) { return Unite().Parcourir(0, a); },
                 [](const R& r) { return r.EstIndispensable; });
}

std::uint32_t NombreDeRencontresSelon(std::uint8_t etat, std::uint8_t voeuEleve,
                                      std::uint8_t voeuProfesseur, bool estExtraite) {
  return Compter([](const auto& a) { return Unite().Parcourir(0, a); },
                 [&](const R& r) {
                   return r.Etat == etat && r.VoeuEleve == voeuEleve &&
                          r.VoeuProfesseur == voeuProfesseur && r.EstExtraite == estExtraite;
                 });
}

bool ProfesseurEtSessionDeLaRencontreCourante(std::uint32_t& professeur, std::uint32_t& session) {
  const R* r = Unite().Tampon();
  if (!r || Unite().NumeroCourant() == 0) return false;
  professeur = r->PointeurProfesseur;
  session = r->PointeurSessionRencontre;
  return true;
}

namespace {

bool SessionAVenir(std::uint32_t session) {
  // A session held today still counts as coming.
  return WinSessionRencontre::ExisteSessionRencontre(session) &&
         JourEntier(WinSessionRencontre::JourSessionRencontre(session)) >= JourEntier(Date());
}

// Last name, a blank, first names: how a parent linked to a meeting is
// matched with the student's own.
std::string NomDuResponsable(std::uint32_t responsable) {
  if (responsable == 0 || !WinResponsable::ExisteResponsable(responsable)) return {};
  return WinResponsable::NomResponsable(responsable) + " " +
         WinResponsable::PrenomsResponsable(responsable);
}

// The distinct parents linked to the student's meetings of the session, in
// record-number order.
std::vector<std::uint32_t> ResponsablesLies(std::uint32_t session, std::uint32_t eleve) {
  std::vector<std::uint32_t> lies;
  ParcourirRencontresDeLEleveDansLaSession(session, eleve, [&] {
    WinRelationRencontreResponsable::ParcourirResponsablesDeLaRencontre(Unite().NumeroCourant(), [&] {
      const std::uint32_t p = WinResponsable::Unite().NumeroCourant();
      if (p != 0) lies.push_back(p);
      return false;
    });
    return false;
  });
  // unique drops neighbours only, so the numbers are sorted first; the order then follows the
  // record numbers and says nothing about who is first or second parent.
  std::sort(lies.begin(), lies.end());
  lies.erase(std::unique(lies.begin(), lies.end()), lies.end());
  return lies;
}

// The student's meetings of the session (numbers taken first: the changes
// below delete meetings and links).
std::vector<std::uint32_t> RencontresDeLEleveDansLaSession(std::uint32_t session,
                                                           std::uint32_t eleve) {
  std::vector<std::uint32_t> numeros;
  ParcourirRencontresDeLEleveDansLaSession(session, eleve, [&] {
    numeros.push_back(Unite().NumeroCourant());
    return false;
  });
  return numeros;
}

// The parent taken off each of the student's meetings of the session, a
// meeting of which he is the only parent deleted.
void RetirerResponsableDansLaSession(std::uint32_t session, std::uint32_t eleve,
                                     std::uint32_t responsable) {
  TGardePosition gardeResponsable(WinResponsable::Unite());
  // The removal below works on the current parent and the current meeting, so both are set before
  // it.
  if (!WinResponsable::AllerAuResponsable(responsable)) return;
  for (const std::uint32_t r : RencontresDeLEleveDansLaSession(session, eleve))
    if (WinRelationRencontreResponsable::ExisteLien(r, responsable) && AllerALaRencontre(r))
      SupprimerRencontreOuLienResponsableCourant();
}

void SupprimerRencontresDansLaSession(std::uint32_t session, std::uint32_t eleve) {
  for (const std::uint32_t r : RencontresDeLEleveDansLaSession(session, eleve))
    SupprimerRencontre(r, false);
}

// What is wrong with the parents of the student's meetings in one session:
// the message, and the parent to replace (by `par`, 0 to take him off).
struct TDefautResponsables {
  const char* Message = nullptr;
  std::uint32_t Faux = 0, Par = 0;
};

// Finds one fault at a time, so the caller repeats until none is left. a and b are the linked
// parents put in the places of the first and second parent. For own parents 5 and 8, names all
// different, links to 5 and 9 give a = 5 and b = 9, and the answer is to replace 9 by 8. With a
// single link the other parent need not be linked: 8 alone is no fault.
TDefautResponsables DefautResponsables(std::uint32_t session, std::uint32_t eleve,
                                       std::uint32_t r1, std::uint32_t r2) {
  const std::vector<std::uint32_t> lies = ResponsablesLies(session, eleve);
  std::uint32_t a = 0, b = 0;
  if (lies.size() == 1) {
    (r2 != 0 && NomDuResponsable(lies[0]) == NomDuResponsable(r2) ? b : a) = lies[0];
  } else if (lies.size() >= 2) {
    // The numbers come sorted, so the ranks are found by name: own parents 8 and 5 with links to 5
    // and 8 are exchanged to a = 8, b = 5, which is no fault.
    const bool inverses = (r2 != 0 && NomDuResponsable(lies[0]) == NomDuResponsable(r2)) ||
                          NomDuResponsable(lies[1]) == NomDuResponsable(r1);
    a = inverses ? lies[1] : lies[0];
    b = inverses ? lies[0] : lies[1];
  }
  // More parents than a student has: the first who is neither of his own
  // is one too many.
  if (lies.size() > 2)
    for (const std::uint32_t p : lies)
      if (p != r1 && p != r2)
        return {"Les rencontres de l'élève ont un responsable de trop dans la session", p, 0};
  // A student with one parent: whoever stands second is taken off before the first is looked at,
  // which the next pass does.
  if (r2 == 0) {
    if (lies.size() >= 2 && WinResponsable::ExisteResponsable(b))
      return {"Les rencontres de l'élève ont un responsable de trop dans la session", b, 0};
    // His one parent must be the one linked.
    if (lies.size() == 1 && lies[0] != r1)
      return {"Les rencontres de l'élève ont un mauvais responsable dans la session", lies[0], r1};
    return {};
  }
  if (lies.size() == 1) {
    if ((a == 0 || a == r1) && b != 0 && b != r2)
      return {"Les rencontres de l'élève ont un mauvais responsable dans la session", b, r2};
    if (a != 0 && a != r1)
      return {"Les rencontres de l'élève ont un mauvais responsable dans la session", a, r1};
    return {};
  }
  if (lies.size() >= 2) {
    if (a != r1) return {"Les rencontres de l'élève ont un mauvais 1ier responsable dans la session", a, r1};
    if (b != r2) return {"Les rencontres de l'élève ont un mauvais 2ieme responsable dans la session", b, r2};
  }
  return {};
}

void SignalerResponsables(const std::string& texte, std::uint32_t eleve, std::uint32_t session) {
  TUniteTable::Signaler(texte + WinEleve::Unite().Decrire(eleve, {0}, {}, 0, false, false) + ", " +
                        WinSessionRencontre::Unite().Decrire(session, {0}, {}, 0, false, false));
}

}  // namespace

bool SessionsRencontreDeLEleve(std::vector<std::uint32_t>& liste, std::uint32_t eleve) {
  liste.clear();
  if (!Unite().Handle() || !WinSessionRencontre::Unite().Handle()) return false;
  // Two sources: the sessions of the student's class, and those where he already has meetings,
  // which may not be his class's. One session can come from both, hence the sort and the removal
  // of doubles below.
  const std::uint32_t classe = WinRelationRessourceEleve::ClasseDeLEleve(eleve);
  if (classe != 0)
    WinRelationClasseSessionRencontre::ParcourirSessionsRencontreDeLaClasse(classe, [&] {
      liste.push_back(WinSessionRencontre::Unite().NumeroCourant());
      return false;
    });
  ParcourirRencontresDeLEleve(eleve, [&] {
    liste.push_back(Unite().Tampon()->PointeurSessionRencontre);
    return false;
  });
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  // Past sessions are left out, so their meetings keep the parents they were held with.
  std::erase_if(liste, [](std::uint32_t s) { return !SessionAVenir(s); });
  return !liste.empty();
}

void RemplacerResponsableDesRencontresDeLEleve(std::uint32_t eleve, std::uint32_t ancien,
                                               std::uint32_t nouveau) {
  // Replacing a parent by himself would find the link present already and delete it, so this case
  // leaves at once.
  if (ancien == 0 || ancien == nouveau) return;
  TGardePosition gardeRencontre(Unite());
  TGardePosition gardeLien(WinRelationRencontreResponsable::Unite());
  TGardePosition gardeResponsable(WinResponsable::Unite());
  // The meetings first: changing a link moves it in the walk's index.
  std::vector<std::uint32_t> rencontres;
  WinRelationRencontreResponsable::ParcourirRencontresDuResponsable(ancien, [&] {
    const R& r = *Unite().Tampon();
    // The parent may have other children and past sessions; those meetings are not touched.
    if (r.PointeurEleve == eleve && SessionAVenir(r.PointeurSessionRencontre))
      rencontres.push_back(Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t r : rencontres) {
    if (!AllerALaRencontre(r)) continue;
    // With the new parent linked already, changing the old link would make a pair that the unique
    // index forbids; the old link is dropped instead, and the meeting stays with the new parent.
    // Without a new parent, a meeting that had nobody else goes.
    if (nouveau == 0 || WinRelationRencontreResponsable::ExisteLien(r, nouveau)) {
      if (WinResponsable::AllerAuResponsable(ancien)) SupprimerRencontreOuLienResponsableCourant();
      continue;
    }
    // The conflict is tested while the meeting still has its place and its old parent. A new
    // parent busy at that time costs the meeting its place; the meeting is made current again
    // before it is unplaced, as PlacerRencontreCourante acts on the current one.
    if (WinCalculRencontres::ConflitResponsableALaPlaceCourante(nouveau) && AllerALaRencontre(r))
      WinCalculRencontres::PlacerRencontreCourante(NonPlace, PasDePlace, true);
    if (WinRelationRencontreResponsable::AllerALaRelationRencontreResponsable(r, ancien))
      WinRelationRencontreResponsable::ModifierResponsableRelationRencontreResponsableCourante(
          nouveau);
  }
}

bool VerifierResponsablesDesRencontresDeLEleveCourant(bool corriger, bool signaler) {
  const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
  if (eleve == 0) return true;
  std::vector<std::uint32_t> sessions;
  if (!SessionsRencontreDeLEleve(sessions, eleve)) return true;
  std::uint32_t r1 = WinResponsable::NumeroResponsable1DeLEleve(eleve);
  std::uint32_t r2 = WinResponsable::NumeroResponsable2DeLEleve(eleve);
  // A student with just a second parent is treated as having just a first, so that below r1 == 0
  // means no parent and r2 == 0 means at most one.
  if (r1 == 0) std::swap(r1, r2);
  TGardePosition gardeEleve(WinEleve::Unite());
  bool correct = true;
  for (const std::uint32_t session : sessions) {
    // Nobody can be met for a student without parents, so his meetings are the fault and go when
    // corrections are asked for; a session where he has none is in order.
    if (r1 == 0) {
      if (RencontresDeLEleveDansLaSession(session, eleve).empty()) continue;
      correct = false;
      if (corriger) SupprimerRencontresDansLaSession(session, eleve);
      continue;
    }
    // A session may hold more than one fault (two wrong parents): each is
    // said and corrected in turn, until one is found again unchanged.
    TDefautResponsables precedent;
    // Each pass finds the next fault after the last correction; the limit of 8 ends a case where
    // two corrections undo one another in turn.
    for (int essai = 0; essai < 8; ++essai) {
      const TDefautResponsables defaut = DefautResponsables(session, eleve, r1, r2);
      if (!defaut.Message) break;
      if (precedent.Message && defaut.Faux == precedent.Faux && defaut.Par == precedent.Par) break;
      correct = false;
      if (signaler) SignalerResponsables(defaut.Message, eleve, session);
      // Without corrections nothing was tried: a second pass would only say
      // again what the first said.
      if (!corriger) break;
      RemplacerResponsableDesRencontresDeLEleve(eleve, defaut.Faux, defaut.Par);
      precedent = defaut;
    }
  }
  // What follows is a second round, for what the replacements did not settle. A student with one
  // parent loses his meetings of that session; with two, just the faulty parent is taken off, and
  // a meeting that had nobody else goes.
  if (!corriger || r1 == 0) return correct;
  for (const std::uint32_t session : sessions) {
    const TDefautResponsables defaut = DefautResponsables(session, eleve, r1, r2);
    if (!defaut.Message) continue;
    if (signaler)
      SignalerResponsables("Correction impossible pour les rencontres de l'élève dans la session",
                           eleve, session);
    if (r2 == 0)
      SupprimerRencontresDansLaSession(session, eleve);
    else
      RetirerResponsableDansLaSession(session, eleve, defaut.Faux);
  }
  // False tells that a fault was met, even if it has been corrected since.
  return correct;
}

bool VerifierResponsablesDesRencontres(bool corriger, bool signaler) {
  if (!Unite().Handle() || NombreDeRencontres() == 0) return true;
  bool correct = true;
  WinEleve::Unite().Parcourir(0, [&] {
    // A fault is remembered without stopping the walk, so the remaining students are still checked
    // and corrected.
    if (!VerifierResponsablesDesRencontresDeLEleveCourant(corriger, signaler)) correct = false;
    return false;
  });
  return correct;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRencontre
