/*
 * Holds the table of services to be shared out among teachers, where a service is either a parent
 * (or standalone, pointing to itself) or a child grouped under one. Description() assembles the
 * layouts, indexes, checks and deletion rules once, and Unite() keeps the resulting table.
 * Routines work on the current record through Courant(), a buffer that moves with each change of
 * position, so values needed later are copied first. Family links go through the replaceable
 * functions of Liens, whose defaults use the group fields of the records themselves. Initialiser
 * must run before any link is followed, and Finaliser empties those functions again.
 */
#include "model/relations/WinServiceRepartition.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/Times.h"
#include "framework/Version.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "store/NetBase.h"
#include "store/NetXi.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinServiceRepartition {

namespace {

using S = TServiceRepartition;

// The reference is to the table's buffer, not to a lasting record: after AllerA or a walk it shows
// another service. Copy the record, or the fields wanted, before moving.
TServiceRepartition& Courant() { return *Unite().Tampon(); }

// While an old-format file before version 10 is read, a parent keeps the
// place of its parent in the old file, turned into a number afterwards.
bool lectureAvantVersion10 = false;

// One slot per base, filled by SauverDernierIdentServiceRepartition and read by the matching
// restore; a slot holds 0 until its base is saved.
std::array<std::uint32_t, UniteTable::NombreBases> identsSauves{};

// The position in the array is the stored EtatService, so the order must follow the stored values:
// 1 reads "Attribue", 3 "EnEchecRepart".
const std::array<const char*, 4> NomsEtats = {"NonAttribue", "Attribue", "VerrouilleRepart",
                                              "EnEchecRepart"};
// Indexed by the stored CauseEchec in the same way: 8 gives "HSMaxProfAtteint". An insertion in
// the middle would rename the causes already stored.
const std::array<const char*, 10> NomsCauses = {"Inconnu",
                                                "PasDeProfPourMatiere",
                                                "PasDeProfPourNiveau",
                                                "PasDeProfPourDiscipline",
                                                "ProfAutoIncompatible",
                                                "ProfsIncompatibles",
                                                "MemeProfPourCoursComplexe",
                                                "IncompatibiliteIndispProfs",
                                                "HSMaxProfAtteint",
                                                "MaxClasseAtteintPourNiveau"};

// N comes from the array itself, so a name added there widens the accepted range without a change
// here.
template <std::size_t N>
std::string NomDe(const std::array<const char*, N>& noms, std::uint8_t valeur) {
  // A value past the end, such as 4 for the states or 10 for the causes, gives an empty text
  // instead of a read outside the array.
  return valeur < N ? noms[valeur] : std::string();
}

// The format depends on the entry setting in force at the time of the call, so the same duration
// can read differently after the setting changes.
std::string TexteDuree(std::int32_t duree) {
  return TCustomTime::DureeEnChaine(duree, true, !Times::Reglages().SaisieEnMinutes);
}

// The current service written as it is in the buffer, outside the change
// protocol (the group fields the links keep in step).
bool Reecrire() { return Xi::Modifier(Unite().Handle()); }

// A parent, or a standalone service, points to itself.
void PointerSurLuiMeme() {
  S& s = Courant();
  // Leaving early when the number is already right saves a write, which counts because this runs
  // for every parent in PointerLesPeresSurEuxMemes. Parent number 12 ends with ServicePere 12; a
  // child is left as it is.
  if (!s.EstPere || s.ServicePere == Unite().NumeroCourant()) return;
  s.ServicePere = Unite().NumeroCourant();
  Reecrire();
}

// Hook of the current file layout, which has no field for ServicePere. The parent's number must
// therefore be set again once the record is inserted, as its own number is known only then.
void ApresLectureService(const void*, void*, std::int32_t, std::int32_t mode) {
  if (mode == 0 && Xi::Statut == Xi::StatutInsere) PointerSurLuiMeme();
}

// Each parent made current in turn (no position kept: the caller keeps it).
void PointerLesPeresSurEuxMemes() {
  Unite().Parcourir(0, [] {
    PointerSurLuiMeme();
    return false;
  });
}

// The action on a parent, then, unless it answered true, on its children.
std::function<bool()> AvecSesFils(const std::function<bool()>& action, bool avecFils) {
  // The action is captured by value, so the function returned can outlive the caller's argument.
  // The children are looked up from the number current after the action has run: an action used
  // with avecFils must leave the parent current.
  return [action, avecFils] {
    if (action()) return true;
    return avecFils && Liens.ParcourirFils(Unite().NumeroCourant(), action);
  };
}

// Common base of the walks over parents: the index sets the order, the filter picks the parents,
// and avecFils adds the children after their own parent. The filter is not applied to the
// children, which come along whatever their own subject area or teacher.
bool ParcourirPeres(std::uint32_t index, const std::function<bool(const S&)>& filtre,
                    const std::function<bool()>& action, bool avecFils) {
  return Unite().Parcourir(index, AvecSesFils(action, avecFils),
                           [&] { return Courant().EstPere && filtre(Courant()); });
}

// The parent of a service made current; false when it has none.
bool AllerAuPere(std::uint32_t service) {
  // Liens.ServicePere answers the service itself when it has no parent, so equality is the sign
  // for "none" and 0 is not expected here.
  const std::uint32_t pere = Liens.ServicePere(service);
  return pere != service && Unite().AllerA(pere);
}

// The current record of a table known by its name (0 for none).
std::uint32_t CourantDe(const char* table) {
  // An unknown table and a table without a current record both give 0, which the walks taking a
  // number then look for as an empty reference.
  TUniteTable* u = UniteTable::Trouver(table);
  return u ? u->NumeroCourant() : 0;
}

// A reference that may be empty: 0 or a record of its table.
bool ReferenceValide(std::uint32_t numero, const char* table) {
  return numero == 0 || UniteTable::ExisteDans(table, numero);
}

// One rule for both teacher fields, chosen by the member pointer. The references are declared
// NonVerifiee in Description, so this is where a wrong teacher is found; the correction goes
// through Modifier, with the field's code, and sets 0.
bool VerifierProfesseurs(std::uint32_t S::*membre, const char* nom, std::uint8_t champ,
                         bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      std::string(nom) + " incorrect pour le serviceRepartition ", {0},
      [membre] { return ReferenceValide(Courant().*membre, "PROFESSEUR"); },
      [champ] { Unite().Modifier(champ, std::uint32_t{0}); }, corriger, signaler);
}

// The children and childless parents whose duration is negative, in
// record-number order.
std::vector<std::uint32_t> DureesNegatives() {
  // A parent with children is left out because its duration follows from theirs: the wrong value
  // is to be sought in a child. A standalone service has no children and is tested like a child.
  std::vector<std::uint32_t> liste;
  Unite().Parcourir(0, [&] {
    const S& s = Courant();
    if ((!s.EstPere || s.NombreDeFils == 0) && s.DureeService < 0)
      liste.push_back(Unite().NumeroCourant());
    return false;
  });
  return liste;
}

// The list must not be empty, since its first entry is read at once. That service is made current
// because the description used for a single fault is that of the current record; for several, the
// ready-made text is shown.
void SignalerDurees(const std::vector<std::uint32_t>& liste, const char* seul,
                    const std::string& plusieurs) {
  Unite().AllerA(liste.front());
  if (liste.size() == 1)
    TUniteTable::Signaler(seul + DecrireServiceRepartitionCourant({0}, {}, 0, false, false));
  else
    TUniteTable::Signaler(plusieurs);
}

// Run once, from the static in Unite(). The routines registered here call Unite() themselves,
// which is sound only because they run later: calling it while the description is being built
// would enter the same static again.
TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "ServiceRepartition", "ServiceRepartition",
                    "le serviceRepartition");
  // A deleted discipline is replaced by the default one, whereas a deleted teacher is emptied:
  // Discipline is not declared as able to be empty.
  t.Reference(&S::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = 3,
               .ChampsDescription = {3}});
  // The teachers are checked by the table itself: a wrong one becomes none.
  t.Reference(&S::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampProfesseur,
               .Suppression = TSuppression::Vider,
               .Utilisation = 20,
               .ChampsDescription = {3}});
  // The initial teacher is a separate reference with the same rules, so deleting one teacher can
  // empty Professeur, ProfInitial or both in a service.
  t.Reference(&S::ProfInitial, "NumeroProfInitial", "PROFESSEUR",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampProfInitial,
               .Suppression = TSuppression::Vider,
               .Utilisation = 20,
               .ChampsDescription = {3}});
  // The services of a deleted subject go with it.
  t.Reference(&S::Matiere, "NumeroMatiere", "MATIERE",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Suppression = TSuppression::Routine,
               .Routine = [] { DetruireServiceRepartitionCourant(false); },
               .Utilisation = 16,
               .ChampsDescription = {4}});
  // Only these four fields have a modifier. The family fields (EstPere, ServicePere, NombreDeFils)
  // have none, as they must change together through Liens.
  t.Modificateur(ChampDiscipline, &S::Discipline, TOptionsModificateur{.Mot = "DISCIPLINE"})
      .Modificateur(ChampProfesseur, &S::Professeur, TOptionsModificateur{.Mot = "PROFESSEUR"})
      .Modificateur(ChampProfInitial, &S::ProfInitial, TOptionsModificateur{.Mot = "PROFINITIAL"})
      .Modificateur(ChampDureeService, &S::DureeService,
                    TOptionsModificateur{.Mot = "DUREESERVICE"});
  t.D.PlurielCommande = "SERVICESREPARTITION";
  t.D.GenreCommande = WinTraitement::TGenreMot::Masculin;
  // Offsets are part of the file format and run from 0 to 39, with the gaps at 6, 7 and 39 written
  // as zeros. ServicePere is absent on purpose of the reading steps below, which set it again for
  // parents.
  t.Disposition(TailleFichier)
      .Champ(&S::Ident, 0)
      .ChampBooleen(&S::EstPere, 4)
      .ChampBooleen(&S::ProfDeLaDiscipline, 5)
      .Zeros(6, 2)
      .Champ(&S::NombreDeFils, 8)
      .Champ(&S::Discipline, 12)
      .Champ(&S::Professeur, 16)
      .Champ(&S::ProfInitial, 20)
      .Champ(&S::IndiceProfInitial, 24)
      .Champ(&S::Matiere, 28)
      .Champ(&S::DureeService, 32)
      .Champ(&S::EtatService, 36)
      .Champ(&S::CauseEchec, 37)
      .ChampBooleen(&S::EstRattache, 38)
      .Zeros(39, 1);
  t.DispositionCourante().ApresLectureArticle = &ApresLectureService;
  // Before version 10: no Ident, the parent given by its place in the
  // section, the references by the places of their records.
  t.DispositionAncienFormat(TailleFichier, AvantVersion(10))
      .ChampBooleen(&S::EstPere, 0)
      .ChampBooleen(&S::ProfDeLaDiscipline, 1)
      .Champ(&S::NombreDeFils, 4)
      .Champ(&S::ServicePere, 8)
      .Correspondance(&S::Discipline, 12, TCopieAbsente::ParDefaut)
      .Correspondance(&S::Professeur, 16, TCopieAbsente::Vider)
      .Correspondance(&S::ProfInitial, 20, TCopieAbsente::Vider)
      .Champ(&S::IndiceProfInitial, 24)
      .Correspondance(&S::Matiere, 28, TCopieAbsente::Vider)
      .Champ(&S::DureeService, 32)
      .Champ(&S::EtatService, 36)
      .Champ(&S::CauseEchec, 37)
      .ChampBooleen(&S::EstRattache, 38)
      .ApresDecodage([](const std::uint8_t*, S& s) {
        // A child never keeps a teacher.
        if (!s.EstPere) s.Professeur = 0;
        return true;
      });
  using Comparai::ComparaisonBooleensInverses, Comparai::ComparaisonCardinaux,
      Comparai::ComparaisonCardinauxInverses, Comparai::ComparaisonCaracteres;
  // EstPere leads this index and most of the others, which keeps parents and children in separate
  // runs and lets the walks over parents use them.
  t.Index(IndexProfInitial, false)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::ProfInitial, ComparaisonCardinaux)
      .Segment(&S::IndiceProfInitial, ComparaisonCardinaux);
  // Within a teacher the duration is compared in reverse, so the longest services come first, then
  // the subject decides between equal ones.
  t.Index(IndexProfesseur, false)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::Professeur, ComparaisonCardinaux)
      .Segment(&S::DureeService, ComparaisonCardinauxInverses)
      .Segment(&S::Matiere, ComparaisonCardinaux);
  t.Index(IndexMatiere, false)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::Matiere, ComparaisonCardinaux);
  t.Index(IndexEtat, false)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::EtatService, ComparaisonCaracteres)
      .Segment(&S::EstRattache, Comparai::ComparaisonBooleens);
  // ServicePere leads here, so a family lies together: the parent, which points to itself, then
  // its children by subject. The default ParcourirFils and the search for a remaining child rely
  // on it.
  t.Index(IndexGroupe, false)
      .Segment(&S::ServicePere, ComparaisonCardinaux)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::Matiere, ComparaisonCardinaux);
  t.Index(IndexDiscipline, false)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::Discipline, ComparaisonCardinaux)
      .Segment(&S::Professeur, ComparaisonCardinaux)
      .Segment(&S::Matiere, ComparaisonCardinaux)
      .Segment(&S::DureeService, ComparaisonCardinauxInverses);
  t.Decrire(3, "EstPere", &S::EstPere)
      .Decrire(4, "ProfDeLaDiscipline", &S::ProfDeLaDiscipline)
      .Decrire(5, "NombreDeFils", &S::NombreDeFils)
      .Decrire(6, "NumeroServicePere", &S::ServicePere)
      .Decrire(7, "Discipline", &S::Discipline)
      .Decrire(8, "Professeur", &S::Professeur)
      .Decrire(9, "ProfInitial", &S::ProfInitial)
      .Decrire(10, "IndiceProfInitial", &S::IndiceProfInitial)
      .Decrire(11, "Matiere", &S::Matiere)
      .DecrireTexte(12, "DureeService", [](const S& s) { return TexteDuree(s.DureeService); })
      .DecrireTexte(13, "EtatService", [](const S& s) { return NomDe(NomsEtats, s.EtatService); })
      .DecrireTexte(14, "CauseEchec", [](const S& s) { return NomDe(NomsCauses, s.CauseEchec); })
      .Decrire(15, "EstRattache", &S::EstRattache);
  t.D.ChampsIdentification = {0};
  t.D.ChampsLibelle = {0};
  // Starting values of a new record: a parent, not attributed, in the discipline that is the
  // default at the moment of creation. CreerServiceRepartition sets EstPere itself, so a child
  // does not keep this value.
  t.D.Initialiser = [](void* a) {
    S& s = *static_cast<S*>(a);
    s.EstPere = true;
    s.EtatService = NonAttribue;
    s.Discipline = UniteTable::NumeroParDefautDe("DISCIPLINE");
  };
  // A parent made, merged or read again points to itself.
  t.D.ApresInsertion = [] {
    // Skipped while an old file is read: ServicePere then holds a place in that file, and
    // overwriting it would lose the family before RetablirServicesPeresAncienFormat can translate
    // it.
    if (!lectureAvantVersion10) PointerSurLuiMeme();
  };
  t.D.ApresCreation = [] {
    // A copy, since Liens.Creer moves the current record. Parents need nothing here, their own
    // number having been set on insertion.
    const S s = Courant();
    if (!s.EstPere) Liens.Creer(s.ServicePere, Unite().NumeroCourant());
  };
  t.D.LireAncienFormat = [](TFluxFichier& flux, std::uint32_t nombre, bool stocker) {
    const bool avant10 = Version::EstAnterieure(Version::VersionBase, {10});
    {
      // The flag lives just as long as this reading and goes back to its former value on the way
      // out, even through an exception. A version 9 file sets it; a version 12 file leaves it
      // false and gets the pass over the parents below.
      TGarde<bool> garde(lectureAvantVersion10, avant10);
      Unite().LireAnciennesDispositions(flux, nombre, stocker);
    }
    // Files of version 10 and later store no parent: a parent points to
    // itself, as after the reading of a base file of the current format.
    if (!avant10 && stocker) PointerLesPeresSurEuxMemes();
  };
  // The deletion of a service takes its links: to its children (each left
  // standalone), to its parent (which loses its duration and one child), to
  // courses and classes.
  t.Cascade([](std::uint32_t numero) {
    if (!Unite().AllerA(numero)) return;
    if (Courant().EstPere) {
      // The numbers are gathered before any link is cut: Liens.Supprimer rewrites EstPere and
      // ServicePere, the very fields the walk over the children selects and orders by.
      std::vector<std::uint32_t> fils;
      Liens.ParcourirFils(numero, [&] {
        fils.push_back(Unite().NumeroCourant());
        return false;
      });
      for (std::uint32_t f : fils) Liens.Supprimer(numero, f);
    } else if (const std::uint32_t pere = Liens.ServicePere(numero); pere != numero) {
      Liens.Supprimer(pere, numero);
    }
    Liens.SupprimerLiensCoursEtClasses(numero);
    // The link routines may have moved to other services; the one being deleted is made current
    // again for what follows.
    Unite().AllerA(numero);
  })
      .Cascade("RELATIONSERVICESREPARTITION.NumeroServicePere")
      .Cascade("RELATIONSERVICESREPARTITION.NumeroServiceFils")
      .Cascade("RELATIONSERVICEREPARTCOURS.NumeroService")
      .Cascade("RELATIONSERVICEREPARTCLASSE.NumeroService");
  t.D.ApresFusion = [](TNetXi&, TNetXi&, TContexteFusion& contexte) {
    // Tested first because the function is empty after Finaliser, when there are no links to carry
    // over.
    if (Liens.ApresFusion) Liens.ApresFusion(contexte);
  };
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    // The checks are chained with &&, so the first one that fails ends the round for this service
    // and the later ones are not run.
    return VerifierProfesseurServiceRepartitionCourant(corriger, signaler) &&
           VerifierProfInitialServiceRepartitionCourant(corriger, signaler) &&
           VerifierMatiereServiceRepartitionCourant(corriger, signaler) &&
           VerifierRelationsServiceRepartitionCourant(corriger, signaler);
  };
  t.D.VerifierTable = [](bool corriger, bool signaler) {
    bool ok = true;
    Unite().Parcourir(0, [&] {
      // The check stands before "&& ok" so that it runs for every service, even after an earlier
      // one failed. The durations are likewise checked last whatever the value of ok.
      ok = VerifierServiceRepartitionCourant(corriger, signaler) && ok;
      return false;
    });
    return VerifierDureesServicesRepartition(corriger, signaler) && ok;
  };
  return std::move(t).Description();
}

}  // namespace

// A function static: the description is built at the first call, not at program start, whichever
// routine asks for it first.
TTableDe<TServiceRepartition>& Unite() {
  static TTableDe<TServiceRepartition> unite(Description());
  return unite;
}

std::string TexteEstPereServiceRepartitionCourant() {
  return Unite().TexteCourant(&S::EstPere, TGenreAffichage::Booleen);
}

std::string TexteProfDeLaDisciplineServiceRepartitionCourant() {
  return Unite().TexteCourant(&S::ProfDeLaDiscipline, TGenreAffichage::Booleen);
}

std::string TexteEstRattacheServiceRepartitionCourant() {
  return Unite().TexteCourant(&S::EstRattache, TGenreAffichage::Booleen);
}

// Without a current service the text is empty, not a duration of zero.
std::string TexteDureeServiceServiceRepartitionCourant() {
  return Unite().NumeroCourant() ? TexteDuree(Courant().DureeService) : std::string();
}

// The text is written only for a known state; with no current service or a value out of range the
// caller's string keeps its content, so it should be set beforehand.
void TexteEtatServiceServiceRepartitionCourant(std::string& texte) {
  if (Unite().NumeroCourant() && Courant().EtatService < NomsEtats.size())
    texte = NomsEtats[Courant().EtatService];
}

// Same convention as for the state: the caller's string is untouched when no cause name applies.
void TexteCauseEchecServiceRepartitionCourant(std::string& texte) {
  if (Unite().NumeroCourant() && Courant().CauseEchec < NomsCauses.size())
    texte = NomsCauses[Courant().CauseEchec];
}

// A subject of 0 is accepted as "none", any other must exist. A child needs an existing parent,
// and its link is made by ApresCreation; for a parent, servicePere is not checked, as the
// insertion replaces it with the new record's own number.
bool CreerServiceRepartition(bool estPere, std::uint32_t servicePere, std::uint32_t matiere) {
  if (matiere != 0 && !UniteTable::ExisteDans("MATIERE", matiere)) return false;
  if (!estPere && !ExisteServiceRepartition(servicePere)) return false;
  return Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    s.EstPere = estPere;
    s.ServicePere = servicePere;
    s.Matiere = matiere;
  });
}

// Changing a child's duration passes the difference on to its parent. With a child going from 60
// to 90 under a parent at 180, ecart is 30 and the parent is set to 210. The inner call works on a
// parent, so it stops there.
bool ModifierDureeServiceServiceRepartitionCourant(std::int32_t duree) {
  std::int32_t ecart = 0;
  return Unite().ModifierCourant(
      ChampDureeService, {},
      [&](void* a) {
        S& s = *static_cast<S*>(a);
        // Worked out before the old duration is overwritten on the next line; the second routine
        // reads it once the change is made.
        ecart = s.EstPere ? 0 : duree - s.DureeService;
        s.DureeService = duree;
      },
      [&] {
        if (Courant().EstPere) return;
        // Brings the child back as the current service after the parent has been changed.
        TGardePosition garde(Unite());
        if (AllerAuPere(Unite().NumeroCourant()))
          ModifierDureeServiceServiceRepartitionCourant(Courant().DureeService + ecart);
      });
}

// Deletes with regard to the family, while the Detruire routines delete the one service and leave
// the rest to the cascade. avecPere, when given and true, says the parent is going too, so a child
// needs no regrouping. The answer is false on every path: it is no sign of failure, and it keeps
// the walk over the children below from stopping at the first.
bool SupprimerServiceRepartitionCourant(const bool* avecPere) {
  const std::uint32_t c = Unite().NumeroCourant();
  if (c == 0 || !Unite().AllerA(c)) return false;
  const S s = Courant();
  if (s.EstPere && s.NombreDeFils > 0) {
    const bool vrai = true;
    // Each child is told that its parent goes as well; otherwise it would try to regroup or delete
    // the family in its turn. The parent is destroyed last.
    Liens.ParcourirFils(c, [&] { return SupprimerServiceRepartitionCourant(&vrai); });
    DetruireServiceRepartition(c);
    return false;
  }
  if (s.EstPere || (avecPere && *avecPere)) {
    DetruireServiceRepartitionCourant(false);
    return false;
  }
  // A child deleted on its own.
  const std::uint32_t pere = s.ServicePere;
  // A child whose parent cannot be reached has no family to adjust and is destroyed alone.
  if (!Unite().AllerA(pere)) {
    DetruireServiceRepartition(c);
    return false;
  }
  // The child was the last one, so the family goes whole: the parent is current here, and the call
  // on it deletes the child it still has, then itself.
  if (Courant().NombreDeFils <= 1) {
    SupprimerServiceRepartitionCourant(nullptr);
    return false;
  }
  if (Courant().NombreDeFils == 2) {
    // The other child becomes standalone with the parent's teacher; the
    // parent goes.
    const std::uint32_t professeur = Courant().Professeur;
    // The teacher is read before this search because the walk reuses the buffer. The search
    // excludes the parent, which shares the same ServicePere, and the child being deleted.
    std::uint32_t autre = 0;
    Unite().Parcourir(
        IndexGroupe,
        [&] {
          autre = Unite().NumeroCourant();
          return true;
        },
        [&] {
          const std::uint32_t n = Unite().NumeroCourant();
          return Courant().ServicePere == pere && n != pere && n != c;
        });
    if (autre != 0 && Unite().AllerA(autre)) {
      // Done before the parent is destroyed. The cascade would also make this child standalone,
      // but without a teacher, since the teacher is held by the parent.
      Courant().EstPere = true;
      Courant().ServicePere = autre;
      Courant().Professeur = professeur;
      Reecrire();
    }
    DetruireServiceRepartition(pere);
  }
  // Reached with two children or more. With three, this is the only deletion: the cascade takes
  // the child's duration off the parent and lowers its count to 2. With two, the parent is already
  // gone and the cascade has detached this child.
  DetruireServiceRepartition(c);
  return false;
}

// The plain deletion: no regrouping of the family, though the cascade of the table still cuts the
// links.
bool DetruireServiceRepartitionCourant(bool forcer) { return Unite().SupprimerCourant(forcer); }

bool DetruireServiceRepartition(std::uint32_t numero) {
  return Unite().AppliquerA(numero, [] { return DetruireServiceRepartitionCourant(false); });
}

bool DetruireServicesRepartition(TListeNumeros& liste) { return Unite().SupprimerListe(liste); }

// Parents and standalone services alone, in the order of their initial teacher; the filter lets
// them all through.
bool ParcourirServicesPeres(const std::function<bool()>& action) {
  return ParcourirPeres(
      IndexProfInitial, [](const S&) { return true; }, action, false);
}

bool ParcourirServicesPeresDeDiscipline(std::uint32_t discipline,
                                        const std::function<bool()>& action, bool avecFils) {
  return ParcourirPeres(
      IndexDiscipline, [=](const S& s) { return s.Discipline == discipline; }, action, avecFils);
}

bool ParcourirServicesPeresDeProfesseur(std::uint32_t professeur,
                                        const std::function<bool()>& action, bool avecFils) {
  return ParcourirPeres(
      IndexProfesseur, [=](const S& s) { return s.Professeur == professeur; }, action, avecFils);
}

bool ParcourirServicesPeresDeProfInitial(std::uint32_t professeur,
                                         const std::function<bool()>& action, bool avecFils) {
  return ParcourirPeres(
      IndexProfInitial, [=](const S& s) { return s.ProfInitial == professeur; }, action, avecFils);
}

// Unlike the walk over parents above, this one tests each service on its own ProfInitial, children
// included, in record-number order.
bool ParcourirServicesRepartitionDeProfInitial(std::uint32_t professeur,
                                               const std::function<bool()>& action) {
  return Unite().Parcourir(0, action, [=] { return Courant().ProfInitial == professeur; });
}

// Two walks of the same index, as the index does not give this order by itself. An action that
// answers true in the first walk ends both.
bool ParcourirServicesRepartitionDeMatiere(std::uint32_t matiere,
                                           const std::function<bool()>& action) {
  // The children first, then the parents.
  for (const bool pere : {false, true})
    if (Unite().Parcourir(IndexMatiere, action, [=] {
          return Courant().EstPere == pere && Courant().Matiere == matiere;
        }))
      return true;
  return false;
}

// The discipline is read once, before the walk: an action that changes the current discipline does
// not alter the selection.
bool ParcourirServicesPeresDeLaDisciplineCourante(const std::function<bool()>& action,
                                                  bool avecFils) {
  return ParcourirServicesPeresDeDiscipline(CourantDe("DISCIPLINE"), action, avecFils);
}

bool ParcourirServicesPeresDuProfesseurCourant(const std::function<bool()>& action, bool avecFils) {
  return ParcourirServicesPeresDeProfesseur(CourantDe("PROFESSEUR"), action, avecFils);
}

bool ParcourirServicesPeresDeProfInitialCourant(const std::function<bool()>& action,
                                                bool avecFils) {
  return ParcourirServicesPeresDeProfInitial(CourantDe("PROFESSEUR"), action, avecFils);
}

bool ParcourirServicesRepartitionDeProfInitialCourant(const std::function<bool()>& action) {
  return ParcourirServicesRepartitionDeProfInitial(CourantDe("PROFESSEUR"), action);
}

bool ParcourirServicesRepartitionDeLaMatiereCourante(const std::function<bool()>& action) {
  return ParcourirServicesRepartitionDeMatiere(CourantDe("MATIERE"), action);
}

// An empty teacher passes; a number with no record behind it fails and is set to 0 when correction
// is asked for.
bool VerifierProfesseurServiceRepartitionCourant(bool corriger, bool signaler) {
  return VerifierProfesseurs(&S::Professeur, "NumeroProfesseur", ChampProfesseur, corriger,
                             signaler);
}

bool VerifierProfInitialServiceRepartitionCourant(bool corriger, bool signaler) {
  return VerifierProfesseurs(&S::ProfInitial, "NumeroProfInitial", ChampProfInitial, corriger,
                             signaler);
}

// No correcting routine is given, unlike for the teachers: the subject also decides the service's
// existence, which goes with a deleted subject.
bool VerifierMatiereServiceRepartitionCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "NumeroMatiere incorrect pour le serviceRepartition ", {0},
      [] { return ReferenceValide(Courant().Matiere, "MATIERE"); }, {}, corriger, signaler);
}

// Compares the group fields with what Liens answers, and adds the rule that a child has no
// children of its own. The record is copied first because counting the children walks the table.
// No correcting routine is given.
bool VerifierRelationsServiceRepartitionCourant(bool corriger, bool signaler) {
  return Unite().VerifierRegle(
      "Désynchronisation entre relations services répartitions et champs de "
      "PointeurServiceRepartition [G_IBase]^; ",
      {0, 3, 5, 6},
      [] {
        const std::uint32_t n = Unite().NumeroCourant();
        const S s = Courant();
        return Liens.ServicePere(n) == s.ServicePere && Liens.NombreDeFils(n) == s.NombreDeFils &&
               (s.EstPere || s.NombreDeFils == 0);
      },
      {}, corriger, signaler);
}

// True only when no negative duration was found at the start. A run that corrected everything
// still answers false, so the caller learns that the table was wrong.
bool VerifierDureesServicesRepartition(bool corriger, bool signaler) {
  TGardePosition garde(Unite());
  std::vector<std::uint32_t> liste = DureesNegatives();
  if (liste.empty()) return true;
  if (signaler)
    SignalerDurees(liste, "Durée incorrecte du ServiceRepartition ",
                   Format("%d services répartition ont une durée incorrecte !",
                          static_cast<std::int64_t>(liste.size())));
  if (!corriger) return false;
  // The services are rebuilt from the courses when the distribution can;
  // what stays wrong is deleted.
  if (Liens.Reconstruire && Liens.Reconstruire()) liste = DureesNegatives();
  // Nothing is left after the rebuilding, so no service needs deleting. When the rebuilding is not
  // possible, as with the default links, the first list stands and goes on to deletion.
  if (liste.empty()) return false;
  if (signaler)
    SignalerDurees(liste, "Correction impossible pour le serviceRepartition ",
                   Format("Correction impossible pour %d services répartition !",
                          static_cast<std::int64_t>(liste.size())));
  // The deletion takes the program's own list type, so the numbers are copied into it in sorted
  // order, and the list is freed once used.
  TListeNumeros numeros;
  Traces::InitialiserListe(numeros);
  for (std::uint32_t n : liste) Traces::InsererTrie(n, numeros);
  DetruireServicesRepartition(numeros);
  Traces::LibererListe(numeros);
  return false;
}

void SauverDernierIdentServiceRepartition(std::int32_t base) {
  if (base < 0 || base >= static_cast<std::int32_t>(UniteTable::NombreBases)) return;
  // DernierIdent answers for the current base, so the base asked for is made current for the
  // duration of the call and the former one comes back on return.
  TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
  identsSauves[static_cast<std::size_t>(base)] = Unite().DernierIdent();
}

// The save must have been made first for this base: a slot never filled would set the last Ident
// to 0. A base out of range is ignored, as in the save.
void RestaurerDernierIdentServiceRepartition(std::int32_t base) {
  if (base < 0 || base >= static_cast<std::int32_t>(UniteTable::NombreBases)) return;
  TGarde<std::int32_t> courante(NetBase::BaseCourante, base);
  Unite().FixerDernierIdent(identsSauves[static_cast<std::size_t>(base)]);
}

// Second half of reading an old file: ServicePere goes in as a place and comes out as a record
// number. It is meant for one run after the reading, since a second would take the numbers for
// places.
void RetablirServicesPeresAncienFormat() {
  TGardePosition garde(Unite());
  Unite().Parcourir(0, [] {
    const std::uint32_t n = Unite().NumeroCourant();
    S& s = Courant();
    // No place was noted for this service, so there is nothing to translate; false just moves on
    // to the next.
    if (s.ServicePere == 0) return false;
    s.ServicePere = UniteTable::CopieDans(NomTable, s.ServicePere, 0);
    if (s.ServicePere == 0) {
      // A parent the file does not hold: the service heads its own family,
      // as when the link to its parent goes, rather than take whatever
      // service has the number of that place.
      s.EstPere = true;
      s.ServicePere = n;
      if (TUniteTable* liens = UniteTable::Trouver("RELATIONSERVICESREPARTITION"))
        liens->NoterSuppressionAncienne();
    }
    // Kept apart because s refers to the buffer, which Liens.Creer moves to other services.
    const std::uint32_t pere = s.ServicePere;
    Reecrire();
    if (pere != n) Liens.Creer(pere, n);
    return false;
  });
}

// Links drawn from the group fields alone, installed by Initialiser. Functions here that need
// another link go through Liens and not through l, so a replacement put into Liens is followed.
TLiens LiensParDefaut() {
  TLiens l;
  l.ServicePere = [](std::uint32_t service) {
    // Read into a local copy, which leaves the current service in place. A missing record, a
    // parent, or a child whose parent no longer exists all answer the service's own number,
    // meaning no parent.
    S s{};
    if (!Unite().CopierArticle(service, &s) || s.EstPere || s.ServicePere == service ||
        !Unite().Existe(s.ServicePere))
      return service;
    return s.ServicePere;
  };
  l.ParcourirFils = [](std::uint32_t service, const std::function<bool()>& action) {
    return Unite().Parcourir(IndexGroupe, action, [service] {
      return !Courant().EstPere && Courant().ServicePere == service &&
             Unite().NumeroCourant() != service;
    });
  };
  l.NombreDeFils = [](std::uint32_t service) {
    std::uint32_t n = 0;
    Liens.ParcourirFils(service, [&] {
      ++n;
      return false;
    });
    return n;
  };
  // A service cannot be its own child. The parent is written first, which also turns a service
  // that was itself a child into a parent pointing to itself, then the child is attached to it.
  l.Creer = [](std::uint32_t pere, std::uint32_t fils) {
    TGardePosition garde(Unite());
    if (pere == fils || !Unite().AllerA(pere)) return false;
    Courant().EstPere = true;
    Courant().ServicePere = pere;
    Reecrire();
    if (!Unite().AllerA(fils)) return false;
    Courant().EstPere = false;
    Courant().ServicePere = pere;
    return Reecrire();
  };
  l.Supprimer = [](std::uint32_t pere, std::uint32_t fils) {
    TGardePosition garde(Unite());
    if (!Unite().AllerA(fils)) return;
    // Read while the child is current, for use on the parent after the move. Detaching a child of
    // 60 from a parent at 180 with 3 children leaves the parent at 120 with 2.
    const std::int32_t duree = Courant().DureeService;
    Courant().EstPere = true;
    Courant().ServicePere = fils;
    Reecrire();
    if (!Unite().AllerA(pere)) return;
    Courant().DureeService -= duree;
    // The count stops at 0, so a parent whose count was already too low does not go negative.
    if (Courant().NombreDeFils > 0) --Courant().NombreDeFils;
    Reecrire();
  };
  // Works in two stages because the walk needs the source base as the current one and the writing
  // needs the target base. The pairs gathered in between are source numbers, translated one by one
  // before use.
  l.ApresFusion = [](const TContexteFusion& contexte) {
    // The children of the source base and their parents, by their numbers there.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> enfants;
    {
      TGarde<std::int32_t> source(NetBase::BaseCourante, contexte.BaseSource);
      Unite().Parcourir(0, [&] {
        if (!Courant().EstPere)
          enfants.emplace_back(Unite().NumeroCourant(), Courant().ServicePere);
        return false;
      });
    }
    TGarde<std::int32_t> cible(NetBase::BaseCourante, contexte.BaseCible);
    // Taken after the change of base, so that it is the table of the target base that the numbers
    // are translated for.
    void* h = Unite().Handle();
    if (!h) return;
    // Declared after the change of base, so it is undone first: the position is restored while the
    // target base is still the current one.
    TGardePosition garde(Unite());
    for (auto [enfant, pere] : enfants) {
      if (!WinTranslation::TraduireReference(enfant, h) || !Unite().AllerA(enfant)) continue;
      // A parent that did not come over in the merge leaves 0 here rather than a number from the
      // source base, which could belong to another service.
      if (!WinTranslation::TraduireReference(pere, h)) pere = 0;
      Courant().ServicePere = pere;
      Reecrire();
    }
  };
  // The group fields know nothing of courses and classes, so the defaults have no link to remove
  // and, below, nothing to rebuild from.
  l.SupprimerLiensCoursEtClasses = [](std::uint32_t) {};
  l.Reconstruire = [] { return false; };
  return l;
}

// Puts the module back to its starting state, saved Idents included, and discards any link
// function installed before; replacements must be set after this call.
void Initialiser() {
  Unite().Reinitialiser();
  lectureAvantVersion10 = false;
  identsSauves = {};
  Liens = LiensParDefaut();
}

// The link functions are emptied along with the stocks, so routines that follow links must not be
// called until the next Initialiser.
void Finaliser() {
  Unite().LibererStocks();
  Liens = {};
}

}  // namespace zem::WinServiceRepartition
