/*
 * Manages the services of planned classes: a subject taught to a class, with its durations,
 * weighting, discipline and head count. A service is either a father or a son copied from one, and
 * both are linked to the subject-formation relations they stand for. Setters write a field of the
 * current service, then bring the structures built from it up to date. Deletion has two stages,
 * one removing what depends on the service and noting a father's relations, the other attaching
 * again those still called for. The routines share the current records of several tables, so they
 * save numbers before a call and go back to them after it.
 */
#include "model/forecast/WinServiceClassePrev.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/forecast/WinClassePrev.h"
#include "model/forecast/WinRelationClassePrevMef.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/forecast/WinRelationServicesClassePrev.h"
#include "framework/Garde.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/relations/WinRelationStructureServiceClassePrev.h"
#include "model/relations/WinStructureClassePrev.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinServiceClassePrev {

namespace {

using S = TServiceClassePrev;
using TRelation = TRelationMatiereMEF;
namespace Fils = WinRelationServicesClassePrev;
namespace Liens = WinRelationServiceClassePrevMatiereMef;
namespace RM = WinRelationMatiereMEF;
namespace Str = WinStructureClassePrev;

// A reference to the table's buffer, not to a fixed service: once the position moves it shows
// another record. Code that needs values across a move copies them first, as in `const S pere =
// Courant()`.
S& Courant() { return *Unite().Tampon(); }
// The test to make before Courant() is read: the table must be open and a record current.
bool EnUnService() { return Unite().Handle() && Unite().NumeroCourant() != 0; }
const TRelation& RelationCourante() { return *RM::Unite().Tampon(); }

// Turns a kind into its place in the mask the structure routines take: kind 0 gives 1, kind 1
// gives 2, kind 2 gives 4.
std::uint8_t Bit(int genre) { return static_cast<std::uint8_t>(1u << genre); }

const char* VraiFaux(bool b) { return b ? "vrai" : "faux"; }

// A dumped text between single quotes, built piece by piece (the optimised
// build's GCC 12 warns falsely of an overlapping copy on "'" + std::string).
std::string EntreApostrophes(const char* texte) {
  std::string s(1, '\'');
  s += texte;
  s += '\'';
  return s;
}

const char* TexteModalite(std::uint8_t m) {
  static const char* const lettres[] = {"", "S", "O", "F", "N", "X"};
  // Code 1 gives "S" and 3 gives "F"; code 0 and codes from 6 up give an empty text, so the table
  // is not read past its end.
  return m < 6 ? lettres[m] : "";
}

bool EstRelationUtilisable(std::uint32_t relation) {
  // Read through a view, which leaves the current relation alone. A missing relation, a
  // switched-off one and a mother with daughters all answer false.
  const TRelation* r = RM::Unite().Vue().Si(relation);
  return r && !r->Desactivee &&
         WinRelationRelationsMatiereMEF::NombreDeFillesDeLaRelationMatiereMEF(relation) == 0;
}

// A duration of the current service changed from `ancienne` to `nouvelle`:
// its structures of that kind are made, counted again or withdrawn.
void SignalerDuree(std::int32_t ancienne, std::int32_t nouvelle, int genre) {
  // In minutes: 0 to 60 makes the structures, 60 to 0 withdraws them, 60 to 90 counts them again,
  // and 60 to 60 does nothing. Making them on a change between two non-zero values would add a
  // second set.
  if (ancienne == nouvelle) return;
  if (ancienne == 0)
    Str::CreerStructuresDuServiceClassePrevCourant(Bit(genre));
  else if (nouvelle == 0)
    Str::RetirerStructuresDuServiceClassePrevCourant(Bit(genre));
  else
    Str::ActualiserStructuresDuServiceClassePrevCourant(Bit(genre));
}

template <class V>
bool Changer(std::uint8_t champ, V S::*membre, V valeur,
             const std::function<void(V ancienne)>& apres) {
  // Common path of the setters that act on one field. Answers false without a current service or
  // when the write is refused; writing the value already held answers true but runs no callback.
  if (!EnUnService()) return false;
  const std::uint32_t n = Unite().NumeroCourant();
  // Taken by value before the write, because the buffer shows the new value afterwards and the
  // callback needs the old one.
  const V ancienne = Courant().*membre;
  if (!Unite().Modifier(champ, valeur)) return false;
  // The position is restored before the callback, which works on the current service, and once
  // more after it, since the callback may walk other tables and services.
  Unite().AllerA(n);
  if (apres && !(ancienne == valeur)) apres(ancienne);
  Unite().AllerA(n);
  return true;
}

// Used when a value shared by all the kinds of duration changes, such as the subject or the
// weighting.
void ActualiserTout() { Str::ActualiserStructuresDuServiceClassePrevCourant(Str::TousLesGenres); }

// A father stands for relations that the formations of its class call for:
// deleted on its own (not with its class, one of its class's formation
// links, the relation, or the relation's formation or subject), it would
// leave them without a father of the class. The relations it stood for are
// noted when its deletion begins and, once it is gone, each one still called
// for is attached to the class again (to a matching father or a new one).
struct TPereSupprime {
  // Kept here because the service's own record can no longer be read when ApresSuppression runs.
  std::uint32_t Classe = 0;
  std::vector<std::uint32_t> Relations;
};
// Keyed by service number, so that the deletion of several fathers can overlap. AvantSuppression
// fills an entry and ApresSuppression removes it; sons have none.
std::map<std::uint32_t, TPereSupprime> peresSupprimes;

// The relation is usable, its formation is linked to the class by a link
// that stays, and no father of the class stands for it.
bool RelationSansPereDeLaClasse(std::uint32_t classe, std::uint32_t relation) {
  // Relations on their way out are refused too, otherwise deleting a relation would bring back a
  // father for it.
  if (!EstRelationUtilisable(relation) || RM::Unite().EnSuppression(relation)) return false;
  const TRelation r = RM::Unite().Vue()[relation];
  // The same holds when the formation or the subject is being deleted: the relation is about to
  // lose one of its ends.
  if (WinMEF::Unite().EnSuppression(r.MEF) || WinMatiere::Unite().EnSuppression(r.Matiere))
    return false;
  {
    namespace CM = WinRelationClassePrevMef;
    TGardePosition garde(CM::Unite());
    // The link between class and formation must exist and must not itself be in deletion.
    if (!CM::AllerALaRelationClassePrevMef(classe, r.MEF) ||
        CM::Unite().EnSuppression(CM::Unite().NumeroCourant()))
      return false;
  }
  TGardePosition garde(Unite());
  // The walk answers true as soon as it meets a father of this class, so its negation means there
  // is none. Sons are not counted.
  return !Liens::ParcourirServicesClassePrevDeLaRelationMatiereMEF(relation, [classe] {
    return Courant().EstPere && Courant().ClassePrev == classe;
  });
}

void ApresSuppression(std::uint32_t numero) {
  const auto trouve = peresSupprimes.find(numero);
  // No entry means that the service was a son, or that its deletion noted nothing: there is
  // nothing to attach again.
  if (trouve == peresSupprimes.end()) return;
  // The entry is moved out and erased before the attachment, which can create services, so that no
  // stale entry stays under this number meanwhile.
  const TPereSupprime pere = std::move(trouve->second);
  peresSupprimes.erase(trouve);
  RattacherRelationsSansPere(pere.Classe, pere.Relations);
}

// What a deleted service takes along before it goes: its sons (a father) or
// its link to its father (a son), its links to relations, its structures.
void AvantSuppression(std::uint32_t numero) {
  if (!Unite().AllerA(numero)) return;
  if (Courant().EstPere) {
    // Must come before the links are deleted further down, since the relations are read from those
    // links.
    TPereSupprime& pere = peresSupprimes[numero];
    pere.Classe = Courant().ClassePrev;
    // operator[] returns an entry already present under this number, so both members are set
    // afresh.
    pere.Relations.clear();
    Liens::ParcourirRelationsMatiereMEFDuServiceClassePrev(numero, [&pere] {
      pere.Relations.push_back(RM::Unite().NumeroCourant());
      return false;
    });
    // Reading the relations may have moved the position; the father is made current again before
    // its sons are deleted.
    Unite().AllerA(numero);
    // Each son is deleted as a service in its own right, so this routine runs for it too and takes
    // its links and structures.
    Fils::ParcourirServicesFils(numero, [] { return SupprimerServiceClassePrevAction(); });
  } else {
    // AllerAuServicePere goes to the father and to the link with it; the link is deleted and the
    // guard returns to the son.
    TGardePosition garde(Unite());
    if (Fils::AllerAuServicePere(numero)) Fils::Unite().SupprimerCourant(false);
  }
  Liens::ParcourirRelationsMatiereMEFDuServiceClassePrev(numero,
                                                         [] { return Liens::SupprimerRelationAction(); });
  // The structures are withdrawn while the service can still be made current, because the routine
  // reads the current service.
  if (Unite().AllerA(numero)) Str::RetirerStructuresDuServiceClassePrevCourant(Str::TousLesGenres);
  // Leaves the service being deleted as the current one, whatever the steps above visited.
  Unite().AllerA(numero);
}

// The checks beyond the references: a son has its father, a service stands
// for at least one relation, and for one relation of each formation.
bool VerifierAutres(bool corriger, bool signaler) {
  TUniteTable& u = Unite();
  const TEnsembleChamps numero{0};
  // The rules run in order and the first failure ends the check, so the later ones can count on a
  // service with its father and at least one relation.
  if (!u.VerifierRegle(
          "Service fils sans père pour le ServiceClassePrev ", numero,
          [] {
            return Courant().EstPere || Fils::ServicePereDuServiceClassePrevCourant() != 0;
          },
          {}, corriger, signaler))
    return false;
  if (!u.VerifierRegle(
          "Aucun mef ne correspond au ServiceClassePrev ", numero,
          [] { return Liens::NombreDeRelationsDuServiceClassePrevCourant() != 0; }, {}, corriger,
          signaler))
    return false;
  // The formations of all the relations are collected, then compared with each other.
  std::vector<std::uint32_t> mefs;
  Liens::ParcourirRelationsMatiereMEFDuServiceClassePrevCourant([&mefs] {
    mefs.push_back(RelationCourante().MEF);
    return false;
  });
  // Sorting brings equal numbers side by side for adjacent_find: formations 4, 9, 4 become 4, 4,
  // 9, and the pair is found.
  std::sort(mefs.begin(), mefs.end());
  if (std::adjacent_find(mefs.begin(), mefs.end()) == mefs.end()) return true;
  const std::string dump = u.DecrireCourant(numero, {}, 0, false, false);
  if (signaler)
    TUniteTable::Signaler("Le ServiceClassePrev " + dump +
                          "est relié à plusieurs services mef du même mef");
  // Nothing is changed even when correction is asked for: the code cannot tell which of the
  // relations should go, so it only reports and answers false.
  if (corriger && signaler) TUniteTable::Signaler("Correction impossible pour le ServiceClassePrev " + dump);
  return false;
}

// What the structures of planned classes read of a service.
WinRelationStructureServiceClassePrev::TServiceClassePrevLu Lire(std::uint32_t service) {
  WinRelationStructureServiceClassePrev::TServiceClassePrevLu lu;
  const S* s = Unite().Vue().Si(service);
  // An unknown service returns the structure as it was constructed, with no field filled in.
  if (!s) return lu;
  lu.ClassePrev = s->ClassePrev;
  lu.Matiere = s->Matiere;
  lu.Discipline = s->Discipline;
  lu.Ponderation = s->Ponderation;
  lu.ModaliteDElection = s->ModaliteDElection;
  // Order matters here: class, split, reduced. The file record stores the reduced duration before
  // the split one, so the two orders must not be mixed up.
  lu.Durees[0] = s->DureeClasse;
  lu.Durees[1] = s->DureeDedoublee;
  lu.Durees[2] = s->DureeReduite;
  lu.Effectif = s->Effectif;
  // Not a stored field: worked out from the relations at each reading.
  lu.EffectifParGroupe = EffectifParGroupeServiceClassePrev(service);
  lu.Desactive = s->Desactive;
  lu.NombreDeFils = Fils::NombreDeServicesFils(service);
  return lu;
}

// Merge: services have no key, each one merged is a new one. A father comes
// only when every relation it stands for in the other base has its copy
// here and none of those copies is served already in its planned class's
// copy (a base merged into itself adds nothing); a son only when its
// father came.
std::uint32_t PlacerPourFusion(std::uint32_t source, const TContexteFusion& contexte) {
  // A copy, because the searches below move the position and the record is written back to the
  // buffer just before it is inserted.
  const S copie = Courant();
  std::vector<std::uint32_t> relations;
  std::uint32_t pere = 0;
  {
    // While this guard lives, reads go to the source base, whose links and father are wanted. The
    // block ends before the searches for copies, which need the receiving base again.
    TGarde<std::int32_t> base(NetBase::BaseCourante, contexte.BaseSource);
    if (copie.EstPere) {
      // Walks the index from the first link of the service and stops where the service number
      // changes.
      const auto vue = Liens::Unite().Vue();
      for (auto c = vue.Depuis(Liens::IndexServiceRelation,
                               [source](TRelationServiceClassePrevMatiereMef& r) {
                                 r.ServiceClassePrev = source;
                               });
           c.Valide() && c->ServiceClassePrev == source; c.Suivant())
        relations.push_back(c->RelationMatiereMef);
    } else {
      // 0 when the son has no father in the source base, which refuses it below.
      pere = Fils::ServicePereDuServiceClassePrev(source);
    }
  }
  if (copie.EstPere) {
    // 0 is the answer for a service that is not merged; a father without relations is one of
    // those.
    if (relations.empty()) return 0;
    for (const std::uint32_t relation : relations) {
      const std::uint32_t sienne = UniteTable::CopieDans(RM::NomTable, relation, 0);
      // A single relation without a copy here is enough to refuse the father, so that it does not
      // arrive with part of its relations.
      if (sienne == 0) return 0;
      const bool servie = Liens::ParcourirServicesClassePrevDeLaRelationMatiereMEF(
          sienne, [&copie] { return Courant().ClassePrev == copie.ClassePrev; });
      if (servie) return 0;
    }
  } else if (pere == 0 || UniteTable::CopieDans(NomTable, pere, 0) == 0) {
    return 0;
  }
  *Unite().Tampon() = copie;
  // The number given to the inserted service, or 0 when the insertion fails.
  return Unite().InsererCourant() ? Unite().NumeroCourant() : 0;
}

// Declares how the table behaves when a referenced record is deleted, how it is stored and
// searched, which fields can be modified, and which routines run on creation, check, merge and
// deletion.
TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "ServiceClassePrev", "ServiceClassePrev",
                    "le ServiceClassePrev");
  t.MotsCommandes("SERVICESCLASSEPREV", WinTraitement::TGenreMot::Masculin);
  // A service does not outlive its class, nor its subject in the next reference.
  t.Reference(&S::ClassePrev, "NumeroClassePrev", WinClassePrev::NomTable,
              {.Suppression = TSuppression::Supprimer,
               .ChampsDescription = {WinClassePrev::DecrireNom}});
  t.Reference(&S::Matiere, "NumeroMatiere", "MATIERE",
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {4}});
  // Unlike the class and the subject, a deleted discipline, modality or weighting leaves the
  // service in place with the default one. Only the modality is allowed to be empty.
  t.Reference(&S::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {10}});
  t.Reference(&S::Modalite, "NumeroModalite", "MODALITE",
              {.PeutEtreVide = true,
               .Champ = ChampModalite,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {5}});
  t.Reference(&S::Ponderation, "NumeroPonderation", "PONDERATION",
              {.Champ = ChampPonderation,
               .Suppression = TSuppression::RetablirParDefaut,
               .ChampsDescription = {3}});
  // Each boolean takes one byte followed by three zero bytes, which keeps the next field on a
  // multiple of 4: EstPere at 4, zeros at 5 to 7, ClassePrev at 8. The last field, at 52, is
  // padded in the same way up to 56.
  t.Disposition(TailleFichier)
      .Champ(&S::Ident, 0)
      .ChampBooleen(&S::EstPere, 4)
      .Zeros(5, 3)
      .Champ(&S::ClassePrev, 8)
      .Champ(&S::Matiere, 12)
      .Champ(&S::Discipline, 16)
      .Champ(&S::Modalite, 20)
      .Champ(&S::Ponderation, 24)
      .ChampBooleen(&S::Desactive, 28)
      .Zeros(29, 3)
      .Champ(&S::Effectif, 32)
      .Champ(&S::DureeClasse, 36)
      .Champ(&S::DureeReduite, 40)
      .Champ(&S::DureeDedoublee, 44)
      .Champ(&S::Reserve, 48)
      .Champ(&S::ModaliteDElection, 52)
      .Zeros(53, 3);
  using Comparai::ComparaisonCardinaux;
  t.Index(IndexClassePrev, false).Segment(&S::ClassePrev, ComparaisonCardinaux);
  t.Index(IndexMatiere, false).Segment(&S::Matiere, ComparaisonCardinaux);
  t.Index(IndexDiscipline, false).Segment(&S::Discipline, ComparaisonCardinaux);
  // Its four segments are exactly the key that ChercherServicePereCompatible fills in; changing
  // one means changing the other.
  t.Index(IndexPereClasseMatiere, false)
      .Segment(&S::EstPere, Comparai::ComparaisonBooleensInverses)
      .Segment(&S::ClassePrev, ComparaisonCardinaux)
      .Segment(&S::Matiere, ComparaisonCardinaux)
      .Segment(&S::ModaliteDElection, Comparai::ComparaisonCaracteres);
  // `Liste` is set for the seven fields that have a setter taking a list of services; the
  // modality, the switch and the head count have none.
  t.Modificateur(ChampMatiere, &S::Matiere, {.Liste = true, .Mot = "MATIERE"})
      .Modificateur(ChampDiscipline, &S::Discipline, {.Liste = true, .Mot = "DISCIPLINE"})
      .Modificateur(ChampModalite, &S::Modalite, TOptionsModificateur{.Mot = "MODALITE"})
      .Modificateur(ChampPonderation, &S::Ponderation, {.Liste = true, .Mot = "PONDERATION"})
      .Modificateur(ChampDesactive, &S::Desactive, TOptionsModificateur{.Mot = "DESACTIVE"})
      .Modificateur(ChampEffectif, &S::Effectif, TOptionsModificateur{.Mot = "EFFECTIF"})
      .Modificateur(ChampDureeClasse, &S::DureeClasse, {.Liste = true, .Mot = "DUREECLASSE"})
      .Modificateur(ChampDureeReduite, &S::DureeReduite, {.Liste = true, .Mot = "DUREEREDUITE"})
      .Modificateur(ChampDureeDedoublee, &S::DureeDedoublee,
                    {.Liste = true, .Mot = "DUREEDEDOUBLEE"})
      .Modificateur(ChampModaliteDElection, &S::ModaliteDElection,
                    {.Liste = true, .Mot = "MODALITEDELECTION"});
  t.DecrireTexte(3, "EstPere", [](const S& s) { return EntreApostrophes(VraiFaux(s.EstPere)); })
      .Decrire(4, "ClassePrev", &S::ClassePrev)
      .Decrire(5, "Matiere", &S::Matiere)
      .Decrire(6, "Discipline", &S::Discipline)
      .Decrire(7, "Modalite", &S::Modalite)
      .Decrire(8, "Ponderation", &S::Ponderation)
      .DecrireTexte(9, "Desactive",
                    [](const S& s) { return EntreApostrophes(VraiFaux(s.Desactive)); })
      .Decrire(10, "Effectif", &S::Effectif)
      .Decrire(11, "DureeClasse", &S::DureeClasse)
      .Decrire(12, "DureeReduite", &S::DureeReduite)
      .Decrire(13, "DureeDedoublee", &S::DureeDedoublee)
      .DecrireTexte(14, "ModaliteDElection", [](const S& s) {
        return EntreApostrophes(TexteModalite(s.ModaliteDElection));
      });
  // Gives a new service a valid discipline and weighting, which unlike the modality may not be
  // empty. A son then takes those of its father with the rest of the copy.
  t.D.Initialiser = [](void* a) {
    S& s = *static_cast<S*>(a);
    s.Discipline = WinDiscipline::NumeroDisciplineParDefaut();
    s.Ponderation = WinPonderation::NumeroPonderationParDefaut();
  };
  t.D.VerifierAutres = &VerifierAutres;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  t.D.ApresSuppression = &ApresSuppression;
  // Besides the routine, the four columns that refer to a service are named: father and son in the
  // links between services, the links to relations, and the links to structures.
  t.Cascade(&AvantSuppression)
      .Cascade("RELATIONSERVICESCLASSEPREV.NumeroServicePere")
      .Cascade("RELATIONSERVICESCLASSEPREV.NumeroServiceFils")
      .Cascade("RELATIONSERVICECLASSEPREVMATIEREMEF.NumeroServiceClassePrev")
      .Cascade("RELATIONSTRUCTURESERVICECLASSEPREV.NumeroService");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TServiceClassePrev>& Unite() {
  static TTableDe<TServiceClassePrev> unite(Description());
  return unite;
}

// ---- Creation, doubling, deletion

bool CreerServiceClassePrev(std::uint32_t pere, std::uint32_t classe, std::uint32_t matiere,
                            std::uint8_t modaliteDElection) {
  // A `pere` of 0 asks for a father; another number must be an existing service, which becomes the
  // model of a son.
  if (pere != 0 && !ExisteServiceClassePrev(pere)) return false;
  if (!WinClassePrev::ExisteClassePrev(classe) || !WinMatiere::ExisteMatiere(matiere)) return false;
  S modele{};
  // Copied before the creation, which makes the new record the current one.
  if (pere != 0 && !Unite().CopierArticle(pere, &modele)) return false;
  const bool cree = Unite().Creer([&](void* a) {
    S& s = *static_cast<S*>(a);
    if (pere == 0) {
      s.EstPere = true;
      s.ClassePrev = classe;
      s.Matiere = matiere;
      s.ModaliteDElection = modaliteDElection;
    } else {
      // The whole-record copy below would overwrite the place and number just given to the new
      // service, so both are set aside and put back.
      const std::int32_t position = s.Position;
      const std::uint32_t ident = s.Ident;
      s = modele;
      s.Position = position;
      s.Ident = ident;
      // Everything else, including class, subject and durations, comes from the father; for a son
      // the arguments for those are only checked for existence, not stored.
      s.EstPere = false;
    }
  });
  if (!cree) return false;
  const std::uint32_t n = Unite().NumeroCourant();
  if (pere != 0) {
    // A son needs its father link and at least one relation to pass VerifierAutres, so both are
    // made here, the relations being those of the father.
    Fils::CreerRelationServicesClassePrev(pere, n);
    Liens::ParcourirRelationsMatiereMEFDuServiceClassePrev(pere, [n] {
      Liens::CreerRelationServiceClassePrevMatiereMef(n, RM::Unite().NumeroCourant());
      return false;
    });
  }
  // The new service is left current, and callers read its number from there. No structure is made
  // in this function: that is the work of the duration setters or of the caller.
  return Unite().AllerA(n);
}

bool DedoublerServiceClassePrevCourant() {
  // Only an active father can be doubled; a son has no sons of its own.
  if (!EnUnService() || !Courant().EstPere || Courant().Desactive) return false;
  // Copied because the creation makes the son current.
  const S pere = Courant();
  if (!CreerServiceClassePrev(Unite().NumeroCourant(), pere.ClassePrev, pere.Matiere,
                              pere.ModaliteDElection))
    return false;
  // The son is current and received its durations by copy, not through the setters, so no
  // structure has been made for it yet.
  Str::CreerStructuresDuServiceClassePrevCourant(Str::TousLesGenres);
  return true;
}

bool DedoublerServiceClassePrev(std::uint32_t service) {
  // Does nothing when the service cannot be reached. On success the new son is left current, not
  // the service given.
  return Unite().AllerA(service) && DedoublerServiceClassePrevCourant();
}

bool SupprimerServiceClassePrev(std::uint32_t service) { return Unite().Supprimer(service, false); }

bool SupprimerServiceClassePrevAction() {
  // Answers false whatever the deletion gave, so that a walk using it as its action goes on to the
  // next service.
  SupprimerServiceClassePrevCourant(false);
  return false;
}

// ---- Setters

bool ModifierMatiereServiceClassePrevCourant(std::uint32_t matiere) {
  // The old subject is not needed: the structures are updated from what the service now holds.
  return Changer<std::uint32_t>(ChampMatiere, &S::Matiere, matiere,
                                [](std::uint32_t) { ActualiserTout(); });
}

bool ModifierDisciplineServiceClassePrevCourant(std::uint32_t discipline) {
  return Changer<std::uint32_t>(
      ChampDiscipline, &S::Discipline, discipline, [discipline](std::uint32_t ancienne) {
        // The general update comes first; then each structure of the service has the old
        // discipline replaced by the new one. The old value is the one Changer read before
        // writing.
        ActualiserTout();
        WinRelationStructureServiceClassePrev::ParcourirStructuresDuServiceClassePrevCourant(
            [ancienne, discipline] {
              return Str::RemplacerDisciplineStructureClassePrevCourante(ancienne, discipline);
            });
      });
}

bool ModifierDisciplineServiceClassePrev(std::uint32_t service, std::uint32_t discipline) {
  return Unite().AppliquerA(service,
                            [discipline] { return ModifierDisciplineServiceClassePrevCourant(discipline); });
}

bool ModifierModaliteServiceClassePrevCourant(std::uint32_t modalite) {
  // No callback: the modality is not among the values Lire hands to the structures, so they have
  // nothing to update.
  return Changer<std::uint32_t>(ChampModalite, &S::Modalite, modalite, {});
}

bool ModifierPonderationServiceClassePrevCourant(std::uint32_t ponderation) {
  // The weighting is part of what Lire returns, so structures of every kind are updated.
  return Changer<std::uint32_t>(ChampPonderation, &S::Ponderation, ponderation,
                                [](std::uint32_t) { ActualiserTout(); });
}

bool ModifierPonderationServiceClassePrev(std::uint32_t service, std::uint32_t ponderation) {
  return Unite().AppliquerA(
      service, [ponderation] { return ModifierPonderationServiceClassePrevCourant(ponderation); });
}

bool ModifierDesactiveServiceClassePrevCourant(bool desactive) {
  if (!EnUnService()) return false;
  const std::uint32_t n = Unite().NumeroCourant();
  // Read before the write, as it decides below whether the structures are to be made again.
  const bool avant = Courant().Desactive;
  if (!Unite().Modifier(ChampDesactive, desactive)) return false;
  // Sons take the same state as their father. The call recurses one level, each son withdrawing or
  // making its own structures, and a son's failure does not stop the others.
  if (Unite().AllerA(n) && Courant().EstPere)
    Fils::ParcourirServicesFils(n, [desactive] {
      ModifierDesactiveServiceClassePrevCourant(desactive);
      return false;
    });
  // The walk over the sons moves the position, while the structure calls below act on the current
  // service.
  Unite().AllerA(n);
  // Switched on again only gives the structures back when it was off: a
  // service already active keeps the structures it has (made twice
  // otherwise).
  if (desactive)
    Str::RetirerStructuresDuServiceClassePrevCourant(Str::TousLesGenres);
  else if (avant)
    Str::CreerStructuresDuServiceClassePrevCourant(Str::TousLesGenres);
  Unite().AllerA(n);
  return true;
}

bool ModifierEffectifServiceClassePrevCourant(std::int32_t effectif) {
  // A new head count changes only how many structures are needed, so each one has its number
  // recalculated instead of going through the full update.
  return Changer<std::int32_t>(ChampEffectif, &S::Effectif, effectif, [](std::int32_t) {
    WinRelationStructureServiceClassePrev::ParcourirStructuresDuServiceClassePrevCourant([] {
      Str::RecalculerNombreStructuresCourante();
      return false;
    });
  });
}

bool ModifierEffectifServiceClassePrev(std::uint32_t service, std::int32_t effectif) {
  return Unite().AppliquerA(service,
                            [effectif] { return ModifierEffectifServiceClassePrevCourant(effectif); });
}

bool ModifierDureeClasseServiceClassePrevCourant(std::int32_t minutes) {
  // The callback receives the old duration, and SignalerDuree compares it with `minutes` to choose
  // between making, counting again and withdrawing.
  return Changer<std::int32_t>(ChampDureeClasse, &S::DureeClasse, minutes,
                               [minutes](std::int32_t a) { SignalerDuree(a, minutes, GenreClasse); });
}

bool ModifierDureeClasseServiceClassePrev(std::uint32_t service, std::int32_t minutes) {
  return Unite().AppliquerA(service,
                            [minutes] { return ModifierDureeClasseServiceClassePrevCourant(minutes); });
}

bool ModifierDureeReduiteServiceClassePrevCourant(std::int32_t minutes) {
  return Changer<std::int32_t>(
      ChampDureeReduite, &S::DureeReduite, minutes,
      [minutes](std::int32_t a) { SignalerDuree(a, minutes, GenreReduite); });
}

bool ModifierDureeReduiteServiceClassePrev(std::uint32_t service, std::int32_t minutes) {
  return Unite().AppliquerA(service,
                            [minutes] { return ModifierDureeReduiteServiceClassePrevCourant(minutes); });
}

bool ModifierDureeDedoubleeServiceClassePrevCourant(std::int32_t minutes) {
  return Changer<std::int32_t>(
      ChampDureeDedoublee, &S::DureeDedoublee, minutes,
      [minutes](std::int32_t a) { SignalerDuree(a, minutes, GenreDedoublee); });
}

bool ModifierDureeDedoubleeServiceClassePrev(std::uint32_t service, std::int32_t minutes) {
  return Unite().AppliquerA(
      service, [minutes] { return ModifierDureeDedoubleeServiceClassePrevCourant(minutes); });
}

bool ModifierModaliteDElectionServiceClassePrevCourant(std::uint8_t modalite) {
  return Changer<std::uint8_t>(ChampModaliteDElection, &S::ModaliteDElection, modalite,
                               [](std::uint8_t) { ActualiserTout(); });
}

namespace {

bool ParListe(TListeNumeros& services, std::uint8_t champ, const std::function<bool()>& action) {
  if (services.Nombre == 0) return true;
  // The code given for a list is the field's own code plus one: a field of code 4 is passed as 5.
  // The action is the setter for one service, so structures follow just as in a single change.
  return Unite().TUniteTable::ModifierListe(services, static_cast<std::uint8_t>(champ + 1), action);
}

}  // namespace

bool ModifierMatiereServicesClassePrev(TListeNumeros& services, std::uint32_t matiere) {
  // Tested before the subject: an empty list succeeds even when the subject does not exist.
  if (services.Nombre == 0) return true;
  // Checked once for the whole list, so a wrong number is refused before any service has changed.
  if (!WinMatiere::ExisteMatiere(matiere)) return false;
  return ParListe(services, ChampMatiere,
                  [matiere] { return ModifierMatiereServiceClassePrevCourant(matiere); });
}

bool ModifierDisciplineServicesClassePrev(TListeNumeros& services, std::uint32_t discipline) {
  if (services.Nombre == 0) return true;
  // The same order as for the subject: empty list, existence, then the change service by service.
  if (!WinDiscipline::ExisteDiscipline(discipline)) return false;
  return ParListe(services, ChampDiscipline,
                  [discipline] { return ModifierDisciplineServiceClassePrevCourant(discipline); });
}

bool ModifierPonderationServicesClassePrev(TListeNumeros& services, std::uint32_t ponderation) {
  if (services.Nombre == 0) return true;
  if (!WinPonderation::ExistePonderation(ponderation)) return false;
  return ParListe(services, ChampPonderation,
                  [ponderation] { return ModifierPonderationServiceClassePrevCourant(ponderation); });
}

bool ModifierDureeClasseServicesClassePrev(TListeNumeros& services, std::int32_t minutes) {
  // A duration refers to no other record, so there is nothing to check beforehand; the empty list
  // is handled in ParListe.
  return ParListe(services, ChampDureeClasse,
                  [minutes] { return ModifierDureeClasseServiceClassePrevCourant(minutes); });
}

bool ModifierDureeReduiteServicesClassePrev(TListeNumeros& services, std::int32_t minutes) {
  return ParListe(services, ChampDureeReduite,
                  [minutes] { return ModifierDureeReduiteServiceClassePrevCourant(minutes); });
}

bool ModifierDureeDedoubleeServicesClassePrev(TListeNumeros& services, std::int32_t minutes) {
  return ParListe(services, ChampDureeDedoublee,
                  [minutes] { return ModifierDureeDedoubleeServiceClassePrevCourant(minutes); });
}

bool ModifierModaliteDElectionServicesClassePrev(TListeNumeros& services, std::uint8_t modalite) {
  return ParListe(services, ChampModaliteDElection, [modalite] {
    return ModifierModaliteDElectionServiceClassePrevCourant(modalite);
  });
}

bool RemettreDisciplineParDefautAction() {
  // The setter's result is dropped and false returned, so that a walk goes on after a service that
  // could not be changed.
  ModifierDisciplineServiceClassePrevCourant(WinDiscipline::NumeroDisciplineParDefaut());
  return false;
}

bool RemettreModaliteParDefautAction() {
  // Same convention as above, but without effect on structures, as the modality setter has no
  // callback.
  ModifierModaliteServiceClassePrevCourant(WinModalite::NumeroModaliteParDefaut());
  return false;
}

bool RemettrePonderationParDefautAction() {
  ModifierPonderationServiceClassePrevCourant(WinPonderation::NumeroPonderationParDefaut());
  return false;
}

// ---- Getters

bool EstActifServiceClassePrevCourant() { return EnUnService() && !Courant().Desactive; }

bool EstActifServiceClassePrev(std::uint32_t service) {
  // A service that does not exist counts as inactive. The view spares the current position, so
  // this can be called in the middle of a walk.
  const S* s = Unite().Vue().Si(service);
  return s && !s->Desactive;
}

std::int32_t DureeServiceClassePrev(std::uint32_t service, int genre) {
  const S* s = Unite().Vue().Si(service);
  // A missing service and an unknown kind both give 0, the value SignalerDuree takes as "not
  // taught in this kind".
  if (!s) return 0;
  switch (genre) {
    case GenreClasse:
      return s->DureeClasse;
    case GenreDedoublee:
      return s->DureeDedoublee;
    case GenreReduite:
      return s->DureeReduite;
    default:
      return 0;
  }
}

std::int32_t DureeTotaleServiceClassePrevCourant() {
  if (!EnUnService()) return 0;
  // The plain sum of the three kinds, without weighting: 55, 0 and 110 minutes give 165.
  return Courant().DureeClasse + Courant().DureeReduite + Courant().DureeDedoublee;
}

std::string NomClassePrevServiceClassePrev(std::uint32_t service) {
  const S* s = Unite().Vue().Si(service);
  // An unknown service gives an empty text, as in the other text getters below.
  return s ? WinClassePrev::NomClassePrev(s->ClassePrev) : std::string();
}

std::string LibelleMatiereServiceClassePrev(std::uint32_t service) {
  const S* s = Unite().Vue().Si(service);
  return s ? WinMatiere::LibelleMatiere(s->Matiere) : std::string();
}

std::string TexteEffectifServiceClassePrev(std::uint32_t service) {
  const S* s = Unite().Vue().Si(service);
  return s ? std::to_string(s->Effectif) : std::string();
}

std::string TexteModaliteDElectionServiceClassePrev(std::uint32_t service) {
  const S* s = Unite().Vue().Si(service);
  return s ? TexteModalite(s->ModaliteDElection) : std::string();
}

// ---- Walks

bool ParcourirServicesClassePrevDeLaClassePrev(std::uint32_t classe,
                                               const std::function<bool()>& action, bool avecFils) {
  if (!Unite().Handle()) return false;
  // Fathers and sons of the class alike are listed first, so the action may delete services
  // without disturbing the loop.
  const std::vector<std::uint32_t> peres = Unite().NumerosDeLaCle(
      IndexClassePrev, [classe](S& s) { s.ClassePrev = classe; },
      [classe](const S& s) { return s.ClassePrev == classe; });
  TGardePosition garde(Unite());
  bool reponse = false;
  for (const std::uint32_t n : peres) {
    // A service deleted by an earlier action can no longer be reached and is skipped. Sons are
    // skipped here because they are visited after their own father.
    if (!Unite().AllerA(n) || !Courant().EstPere) continue;
    reponse = action();
    // Sons follow only if the action let the walk go on and did not delete the father, whose
    // number leads to them.
    if (!reponse && avecFils && Unite().Existe(n)) reponse = Fils::ParcourirServicesFils(n, action);
    // The first true ends the walk and is its answer; a walk carried to its end answers false.
    if (reponse) break;
  }
  return reponse;
}

bool ParcourirServicesClassePrevDeLaClassePrevCourante(const std::function<bool()>& action,
                                                       bool avecFils) {
  return ParcourirServicesClassePrevDeLaClassePrev(WinClassePrev::Unite().NumeroCourant(), action,
                                                   avecFils);
}

bool ParcourirServicesClassePrevDeLaMatiere(std::uint32_t matiere,
                                            const std::function<bool()>& action) {
  // Gives fathers and sons alike, in contrast to the walk by class, which goes through the
  // fathers.
  return Unite().ParcourirLaCle(
      IndexMatiere, [matiere](S& s) { s.Matiere = matiere; },
      [matiere](const S& s) { return s.Matiere == matiere; }, action);
}

bool ParcourirServicesClassePrevDeLaDiscipline(std::uint32_t discipline,
                                               const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexDiscipline, [discipline](S& s) { s.Discipline = discipline; },
      [discipline](const S& s) { return s.Discipline == discipline; }, action);
}

bool AjouterServiceClassePrevAction(TListeNumeros& liste) {
  // The list is kept sorted; ServicesClassePrevPropresDeLaRelationMatiereMEFCourante relies on
  // that when it removes entries.
  Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

bool ParcourirListeServicesClassePrev(const TListeNumeros& liste,
                                      const std::function<bool()>& action) {
  return Unite().ParcourirListe(liste, action);
}

// ---- Services and subject-formation relations

bool EstRelieAuMEF(std::uint32_t mef) {
  if (!EnUnService()) return false;
  // The walk stops with true at the first relation of this formation, so a service without
  // relations answers false.
  return Liens::ParcourirRelationsMatiereMEFDuServiceClassePrevCourant(
      [mef] { return RelationCourante().MEF == mef; });
}

bool ChercherServicePereCompatible() {
  const std::uint32_t classe = WinClassePrev::Unite().NumeroCourant();
  // Needs both a current class and a current relation; the search is the meeting of the two.
  if (!Unite().Handle() || classe == 0 || RM::Unite().NumeroCourant() == 0) return false;
  // A copy, as EstRelieAuMEF walks relations during the loop and can change the current one.
  const TRelation r = RelationCourante();
  // The index narrows the search to fathers of the class with the relation's subject and election
  // modality; the other values are compared one by one in the loop.
  const std::vector<std::uint32_t> candidats = Unite().NumerosDeLaCle(
      IndexPereClasseMatiere,
      [&](S& s) {
        s.EstPere = true;
        s.ClassePrev = classe;
        s.Matiere = r.Matiere;
        s.ModaliteDElection = r.ModaliteDElection;
      },
      [&](const S& s) {
        return s.EstPere && s.ClassePrev == classe && s.Matiere == r.Matiere &&
               s.ModaliteDElection == r.ModaliteDElection;
      });
  for (const std::uint32_t n : candidats) {
    const S s = Unite().Vue()[n];
    // Durations are signed in the service and unsigned in the relation, hence the casts. A father
    // with sons is passed over, because joining it would tie the relation to a group already
    // divided.
    if (s.Ponderation != r.Ponderation || s.Discipline != r.Discipline ||
        static_cast<std::uint32_t>(s.DureeClasse) != r.DureeClasseEtablissement ||
        static_cast<std::uint32_t>(s.DureeReduite) != r.DureeReduiteEtablissement ||
        static_cast<std::uint32_t>(s.DureeDedoublee) != r.DureeDedoubleeEtablissement ||
        Fils::NombreDeServicesFils(n) != 0)
      continue;
    // A father already linked to this formation is refused, since VerifierAutres allows one
    // relation per formation. After a false answer the current service may be one of the
    // candidates refused here, so callers that need theirs go back to it.
    if (!Unite().AllerA(n) || EstRelieAuMEF(r.MEF)) continue;
    return true;
  }
  return false;
}

bool AjouterRelationMatiereMEFCouranteALaClassePrevCourante() {
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  const std::uint32_t classe = WinClassePrev::Unite().NumeroCourant();
  // Every way out of this function answers false, so it can serve as the action of a walk over
  // classes.
  if (relation == 0 || classe == 0 || !EstRelationUtilisable(relation)) return false;
  const TRelation r = RelationCourante();
  bool cree = false;
  // Joining a matching father is preferred; a new one is made only when none fits, and `cree`
  // remembers that its values are still to be set.
  if (!ChercherServicePereCompatible()) {
    if (!CreerServiceClassePrev(0, classe, r.Matiere, r.ModaliteDElection)) return false;
    cree = true;
  }
  const std::uint32_t service = Unite().NumeroCourant();
  {
    TGardePosition garde(Liens::Unite());
    // Linked only if it is not yet, under a guard on the position in the link table.
    if (!Liens::AllerALaRelationServiceClassePrevMatiereMef(service, relation))
      Liens::CreerRelationServiceClassePrevMatiereMef(service, relation);
  }
  Unite().AllerA(service);
  // Comes before the durations so that a new father's structures, made by the duration setters,
  // already find the right head count.
  RecalculerEffectifServiceClassePrevCourant();
  // A father that was found has these values by definition of the search. For a new one they go
  // through the setters, so that structures are made: with 60 minutes in class and 0 split, only
  // the class kind gets any.
  if (cree) {
    ModifierDureeClasseServiceClassePrevCourant(static_cast<std::int32_t>(r.DureeClasseEtablissement));
    ModifierDureeReduiteServiceClassePrevCourant(
        static_cast<std::int32_t>(r.DureeReduiteEtablissement));
    ModifierDureeDedoubleeServiceClassePrevCourant(
        static_cast<std::int32_t>(r.DureeDedoubleeEtablissement));
    ModifierPonderationServiceClassePrevCourant(r.Ponderation);
    ModifierDisciplineServiceClassePrevCourant(r.Discipline);
  }
  return false;
}

bool AjouterRelationMatiereMEFCouranteAuxClassesPrev() {
  if (RM::Unite().NumeroCourant() == 0) return false;
  // The walk makes each class of the formation current in turn, which is what the action expects.
  WinRelationClassePrevMef::ParcourirClassesPrevDuMEF(
      RelationCourante().MEF, [] { return AjouterRelationMatiereMEFCouranteALaClassePrevCourante(); });
  return false;
}

bool AjouterRelationMatiereMEFAuxClassesPrev(std::uint32_t relation) {
  // The current relation is only borrowed for the call. The answer is false in all cases and says
  // nothing about what was added.
  TGardePosition garde(RM::Unite());
  return RM::Unite().AllerA(relation) && AjouterRelationMatiereMEFCouranteAuxClassesPrev();
}

void RattacherRelationsSansPere(std::uint32_t classe, const std::vector<std::uint32_t>& relations) {
  // A class that is gone or going needs no father for its relations.
  if (!WinClassePrev::ExisteClassePrev(classe) || WinClassePrev::Unite().EnSuppression(classe))
    return;
  TGardePosition gardeClasse(WinClassePrev::Unite());
  TGardePosition gardeRelation(RM::Unite());
  TGardePosition gardeLiens(Liens::Unite());
  // Tested relation by relation, just before attaching, so that one which has found a father in
  // the meantime is not given another. Class and relation are made current each time, as the
  // previous attachment may have moved them.
  for (const std::uint32_t relation : relations)
    if (RelationSansPereDeLaClasse(classe, relation) && WinClassePrev::Unite().AllerA(classe) &&
        RM::Unite().AllerA(relation))
      AjouterRelationMatiereMEFCouranteALaClassePrevCourante();
}

void RetirerMEFDesServicesDeLaClassePrev(std::uint32_t classe, std::uint32_t mef) {
  ParcourirServicesClassePrevDeLaClassePrev(
      classe,
      [mef] {
        const std::uint32_t service = Unite().NumeroCourant();
        // Links are noted before any is deleted, so that the walk is not disturbed by its own
        // deletions.
        std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;  // (link, formation)
        Liens::ParcourirRelationsMatiereMEFDuServiceClassePrev(service, [&liens] {
          liens.emplace_back(Liens::Unite().NumeroCourant(), RelationCourante().MEF);
          return false;
        });
        // Stays true as long as no link leads to another formation. For formation 5, a father
        // linked to 5 and 8 loses one link and stays, while one linked only to 5 is deleted. One
        // without links is deleted too.
        bool tous = true;
        for (const auto& [lien, formation] : liens) {
          if (formation != mef) {
            tous = false;
            continue;
          }
          // The guard lasts for one link only and restores the position in the link table at the
          // end of each turn.
          TGardePosition garde(Liens::Unite());
          if (Liens::Unite().AllerA(lien)) Liens::Unite().SupprimerCourant(false);
        }
        if (tous && Unite().AllerA(service)) SupprimerServiceClassePrevCourant(false);
        return false;
      },
      false);
}

void RetirerRelationMatiereMEFCouranteDesServicesClassePrev() {
  Liens::ParcourirServicesClassePrevDeLaRelationMatiereMEFCourante([] {
    // Noted before the link goes, since the position may move with the deletion.
    const std::uint32_t service = Unite().NumeroCourant();
    Liens::Unite().SupprimerCourant(false);
    if (!Unite().AllerA(service)) return false;
    // Counted after the deletion: 0 means that this was the last relation and the service goes;
    // otherwise its head count is worked out again without the formation that left.
    if (Liens::NombreDeRelationsDuServiceClassePrev(service) != 0)
      RecalculerEffectifServiceClassePrevCourant();
    else
      SupprimerServiceClassePrevCourant(false);
    return false;
  });
}

void RetirerRelationMatiereMEFDesServicesClassePrev(std::uint32_t relation) {
  // Makes the relation current for the time of the call and gives the former one back afterwards.
  TGardePosition garde(RM::Unite());
  if (RM::Unite().AllerA(relation)) RetirerRelationMatiereMEFCouranteDesServicesClassePrev();
}

bool EstConformeALaRelationCourante() {
  // A service conforms when it is a father without sons whose subject, discipline, weighting and
  // three durations equal those of the current relation.
  if (!EnUnService() || RM::Unite().NumeroCourant() == 0) return false;
  const S& s = Courant();
  const TRelation& r = RelationCourante();
  return s.EstPere && s.Matiere == r.Matiere && s.Discipline == r.Discipline &&
         s.Ponderation == r.Ponderation &&
         static_cast<std::uint32_t>(s.DureeClasse) == r.DureeClasseEtablissement &&
         static_cast<std::uint32_t>(s.DureeReduite) == r.DureeReduiteEtablissement &&
         static_cast<std::uint32_t>(s.DureeDedoublee) == r.DureeDedoubleeEtablissement &&
         Fils::NombreDeServicesFils(Unite().NumeroCourant()) == 0;
}

bool EstConformeAToutesSesRelations() {
  // The action answers true on a mismatch, so the walk stops at the first one and the negation
  // turns that into false. A service without relations answers true.
  return !Liens::ParcourirRelationsMatiereMEFDuServiceClassePrevCourant(
      [] { return !EstConformeALaRelationCourante(); });
}

void ServicesClassePrevPropresDeLaRelationMatiereMEFCourante(TListeNumeros& liste) {
  Traces::ViderListe(liste);
  // First pass: the services of the relation that carry exactly its values.
  Liens::ParcourirServicesClassePrevDeLaRelationMatiereMEFCourante([&liste] {
    if (EstConformeALaRelationCourante()) Traces::InsererTrie(Unite().NumeroCourant(), liste);
    return false;
  });
  // Those that also stand for other relations are set apart, as separating them changes the list
  // being read.
  std::vector<std::uint32_t> partages;
  // Positions in the list start at 1, not 0.
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i)
    if (Liens::NombreDeRelationsDuServiceClassePrev(liste.Valeur(i)) > 1)
      partages.push_back(liste.Valeur(i));
  for (const std::uint32_t n : partages) {
    TGardePosition garde(Unite());
    // A successful separation leaves the new service current, and that is the number added.
    if (Unite().AllerA(n) && SeparerServiceDeLaRelationCourante())
      Traces::InsererTrie(Unite().NumeroCourant(), liste);
  }
  // The shared ones leave the list even when the separation failed. With 4 and 7 found, 7 shared
  // and separated into 12, the list ends as 4 and 12.
  for (const std::uint32_t n : partages) Traces::RetirerTrie(n, liste);
}

bool SeparerServiceDeLaRelationCourante() {
  if (!EnUnService() || RM::Unite().NumeroCourant() == 0) return false;
  const std::uint32_t ancien = Unite().NumeroCourant();
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  // Copied before the creation moves the position; the new father takes all its values from here.
  const S a = Courant();
  if (!CreerServiceClassePrev(0, a.ClassePrev, a.Matiere, a.ModaliteDElection)) return false;
  const std::uint32_t nouveau = Unite().NumeroCourant();
  Unite().AllerA(ancien);
  // The values go through the setters instead of a copy of the record, so that the new father's
  // structures are made along the way.
  ModifierDureeClasseServiceClassePrev(nouveau, a.DureeClasse);
  ModifierDureeReduiteServiceClassePrev(nouveau, a.DureeReduite);
  ModifierDureeDedoubleeServiceClassePrev(nouveau, a.DureeDedoublee);
  ModifierPonderationServiceClassePrev(nouveau, a.Ponderation);
  ModifierDisciplineServiceClassePrev(nouveau, a.Discipline);
  {
    // The new father stands for the relation before the old one lets it go:
    // a relation left without a father would be given one again.
    TGardePosition garde(Liens::Unite());
    Liens::CreerRelationServiceClassePrevMatiereMef(nouveau, relation);
    if (Liens::AllerALaRelationServiceClassePrevMatiereMef(ancien, relation))
      Liens::Unite().SupprimerCourant(false);
  }
  // The relation has changed hands, so both head counts are recalculated: the old service no
  // longer counts its formation, the new one counts only that.
  if (Unite().AllerA(ancien)) RecalculerEffectifServiceClassePrevCourant();
  Unite().AllerA(nouveau);
  RecalculerEffectifServiceClassePrevCourant();
  // The new service is left current, which is how callers learn its number; false when it cannot
  // be reached.
  return Unite().AllerA(nouveau);
}

bool RegrouperServiceClassePrevAction() {
  // Only a service with the relation's own values may be joined to another, otherwise its
  // differences would be lost. All ways out answer false, so a walk can go on.
  if (!EnUnService() || !EstConformeALaRelationCourante()) return false;
  const std::uint32_t premier = Unite().NumeroCourant();
  const std::uint32_t relation = RM::Unite().NumeroCourant();
  const S s = Courant();
  TGardePosition gardeClasse(WinClassePrev::Unite());
  // The search for a father reads the current class, so the service's class is made current first.
  if (!WinClassePrev::Unite().AllerA(s.ClassePrev)) return false;
  // The search leaves its result current, and the remaining tests bear on that one: it must be
  // another service, switched on or off alike, and agree with all its own relations. The search
  // does not compare the switch itself.
  if (ChercherServicePereCompatible() && Unite().NumeroCourant() != premier &&
      Courant().Desactive == s.Desactive && EstConformeAToutesSesRelations()) {
    const std::uint32_t trouve = Unite().NumeroCourant();
    // Both counts are added before anything changes: 24 and 6 give 30. The sum keeps counts
    // entered by hand, which a recalculation would replace.
    const std::int32_t effectif = Courant().Effectif + s.Effectif;
    {
      TGardePosition garde(Liens::Unite());
      // The link is made before the first service is deleted, so that its deletion finds the
      // relation already served in the class and does not create a father for it again.
      Liens::CreerRelationServiceClassePrevMatiereMef(trouve, relation);
    }
    ModifierEffectifServiceClassePrev(trouve, effectif);
    SupprimerServiceClassePrev(premier);
    Unite().AllerA(trouve);
    return false;
  }
  // The search may have stopped on another service even when it failed.
  Unite().AllerA(premier);
  return false;
}

std::int32_t EffectifCalculeServiceClassePrevCourant() {
  if (!EnUnService()) return 0;
  const std::uint32_t classe = Courant().ClassePrev;
  // Summed in 64 bits, so that the total cannot overflow before it is brought back into range.
  std::int64_t total = 0;
  const bool option = Liens::ParcourirRelationsMatiereMEFDuServiceClassePrevCourant([&] {
    // Each relation adds the pupils its formation has in this class: 14 from one and 10 from
    // another give 24.
    const TRelation& r = RelationCourante();
    // An option followed by part of the formation only: no head count.
    if (static_cast<std::int64_t>(r.Effectif) != WinMEF::EffectifMEF(r.MEF)) return true;
    total += WinRelationClassePrevMef::EffectifRelationClassePrevMef(classe, r.MEF);
    return false;
  });
  // True from the walk means that it stopped on an option. With 12 pupils in a relation and 30 in
  // its formation the answer is 0, whatever the earlier relations had added.
  if (option) return 0;
  // Brought into the range from 0 to the largest 32-bit signed value, so the conversion cannot
  // change the number.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(total, 0, 2147483647));
}

bool RecalculerEffectifServiceClassePrevCourant() {
  // Replaces the stored count, including one entered by hand; structures are recalculated only if
  // the value really changes.
  return ModifierEffectifServiceClassePrevCourant(EffectifCalculeServiceClassePrevCourant());
}

bool EstEffectifCalculeServiceClassePrevCourant() {
  // Compares the stored count with the one worked out now, which tells a calculated count from one
  // set to something else. Both being 0 counts as equal.
  return EnUnService() && Courant().Effectif == EffectifCalculeServiceClassePrevCourant();
}

bool AjouterServiceAEffectifCalculeAction(TListeNumeros& liste) {
  if (EstEffectifCalculeServiceClassePrevCourant())
    Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

std::int32_t EffectifParGroupeServiceClassePrevCourant() {
  // Without a current service the answer is 0, the same as for a service without relations.
  return EnUnService() ? EffectifParGroupeServiceClassePrev(Unite().NumeroCourant()) : 0;
}

std::int32_t EffectifParGroupeServiceClassePrev(std::uint32_t service) {
  // Marks that a first value has been taken. Without it the starting 0 would pass for the minimum
  // and the answer would be 0 every time.
  bool un = false;
  std::uint32_t minimum = 0;
  Liens::ParcourirRelationsMatiereMEFDuServiceClassePrev(service, [&] {
    const std::uint32_t g = RelationCourante().EffectifParGroupe;
    // The smallest group size of all the relations applies: 30 and 24 give 24. A relation whose
    // size is 0 brings the result to 0.
    if (!un || g < minimum) minimum = g;
    un = true;
    return false;
  });
  return static_cast<std::int32_t>(minimum);
}

void Initialiser() {
  Unite().Reinitialiser();
  // The structure side reads services through this table of functions, filled in here, so it does
  // not call this code by name. It must be in place before structures are made from services.
  auto& services = WinRelationStructureServiceClassePrev::ServicesClassePrev;
  services.Lire = &Lire;
  services.NiveauClassePrev = &WinClassePrev::NiveauClassePrev;
  services.NomClassePrev = &WinClassePrev::NomClassePrev;
  services.RangClassePrev = &WinClassePrev::RangClassePrev;
  // The structures pass a weighting by its number; its value is looked up here and then applied to
  // the duration.
  services.Ponderer = [](std::int32_t duree, std::uint32_t ponderation) {
    return WinPonderation::AppliquerPonderation(duree,
                                                WinPonderation::ValeurPonderation(ponderation));
  };
  services.ParcourirRelationsMatiereMEF = &Liens::ParcourirRelationsMatiereMEFDuServiceClassePrev;
}

void Finaliser() {
  Unite().LibererStocks();
  // Puts the default functions back once the table's stocks are released, so that later calls from
  // the structures no longer come here.
  WinRelationStructureServiceClassePrev::ServicesClassePrev =
      WinRelationStructureServiceClassePrev::ServicesClassePrevParDefaut();
}

}  // namespace zem::WinServiceClassePrev
