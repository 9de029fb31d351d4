#include "model/relations/WinRelationMatiereMEF.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "model/forecast/WinRelationStructureMatiereMEF.h"
#include "model/forecast/WinServiceClassePrev.h"
#include "model/forecast/WinStructurePRV.h"
#include "model/forecast/WinRelationServiceClassePrevMatiereMef.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinServicePrev.h"
#include "model/forecast/WinServicePrevisionnel.h"
#include "framework/Traduction.h"
#include "store/Traces.h"
#include "framework/Crochets.h"
#include "model/WinTranslation.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationRelationsMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "store/Xi.h"

namespace zem::WinRelationMatiereMEF {

namespace {

using R = TRelationMatiereMEF;
// Whether the headcount being written differs from the relation's (its
// counts of classes and groups are emptied only then).
bool EffectifRelationMEFChange = false;

// A headcount's setter: the structures emptied once a new value is written.
TOptionsModificateur OptionsEffectif(std::uint32_t R::*membre, void (*vider)()) {
  return TOptionsModificateur{.Effet = [vider] { if (EffectifRelationMEFChange) vider(); },
                              .Admettre = [membre](const void* a, const void* v) {
                                EffectifRelationMEFChange =
                                    std::memcmp(&(static_cast<const R*>(a)->*membre), v, sizeof(std::uint32_t)) != 0;
                                return true;
                              }};
}

constexpr int DecrireRelation = 3, DecrireMatiere = 4, DecrireMEF = 5, DecrirePonderation = 6,
              DecrireDiscipline = 7;

// The own-mother byte: set for a relation whose mother is itself, that is
// whose mother record bears its own Ident.
void EcrireMerePropre(const R& r, std::uint8_t* fichier, std::uint32_t decalage) {
  fichier[decalage] =
      r.RelationMatiereMEF != 0 && Unite().Ident(r.RelationMatiereMEF) == r.Ident ? 1 : 0;
}

// A relation read with the own-mother byte set is its own mother; a
// daughter is given its mother by the link read after it.
void RetablirMerePropre(const void* disque, std::uint32_t decalage, std::int32_t mode) {
  if (mode != 0 || Xi::Statut != Xi::StatutInsere) return;
  if (static_cast<const std::uint8_t*>(disque)[decalage] == 0) return;
  void* h = Unite().Handle();
  Unite().Tampon()->RelationMatiereMEF = Xi::NumeroCourant(h);
  Xi::Modifier(h);
}

template <std::uint32_t Decalage>
void Disposition(TDescripteur<R>& t, std::uint32_t taille, TBorneVersion borne) {
  constexpr std::uint32_t octets = Decalage;  // modality, then the four flags
  t.Disposition(taille, borne)
      .Champ(&R::Ident, 0)
      .Champ(&R::Matiere, 4)
      .Champ(&R::MEF, 8)
      .Champ(&R::Ponderation, 12)
      .Champ(&R::Discipline, 16)
      .Champ(&R::Effectif, 20)
      .Champ(&R::EffectifParGroupe, 24)
      .Champ(&R::DureeMinimum, 28)
      .Champ(&R::DureeMaximum, 32)
      .Champ(&R::DureeDedoublee, 36)
      .Champ(&R::DureeClasseEtablissement, 40)
      .Champ(&R::DureeDedoubleeEtablissement, 44);
  if (octets == 52) t.Champ(&R::DureeReduiteEtablissement, 48);
  t.Champ(&R::ModaliteDElection, octets)
      .Zeros(octets + 1, 1)
      .ChampBooleen(&R::DepuisGEP, octets + 2)
      .ChampBooleen(&R::Desactivee, octets + 3)
      .ChampBooleen(&R::CreationManuelle, octets + 4)
      .Zeros(octets + 5, 3)
      .ApresEncodage([](const R& r, std::uint8_t* f) { EcrireMerePropre(r, f, octets + 1); });
  t.DispositionCourante().ApresLectureArticle = [](const void* disque, void*, std::int32_t,
                                                   std::int32_t mode) {
    RetablirMerePropre(disque, octets + 1, mode);
  };
}

// The records of old files, without Idents: the subject and the weighting by
// their places in their sections (a weighting of none, or without a copy,
// the default one), the formation's place kept until the formations are
// read after this table. The mother's place comes first from version 9.0;
// before, a relation is its own mother (0, read as its own number once the
// base is read). The weighting came with version 8.5.
void DispositionAncienne(TDescripteur<R>& t, std::uint32_t taille, TBorneVersion borne,
                         bool avecMere, bool avecPonderation) {
  const std::uint32_t b = avecMere ? 4 : 0;
  const std::uint32_t d = b + (avecPonderation ? 12 : 8);
  t.DispositionAncienFormat(taille, borne)
      .Correspondance(&R::Matiere, b, TCopieAbsente::Refuser)
      .Correspondance(&R::MEF, b + 4, TCopieAbsente::Garder);
  if (avecMere)
    t.Champ(&R::RelationMatiereMEF, 0);
  else
    t.Constante(&R::RelationMatiereMEF, 0);
  if (avecPonderation) t.Correspondance(&R::Ponderation, b + 8, TCopieAbsente::ParDefaut);
  t.Champ(&R::DureeMinimum, d)
      .Champ(&R::DureeMaximum, d + 4)
      .Champ(&R::DureeDedoublee, d + 8)
      .Champ(&R::DureeClasseEtablissement, d + 12)
      .Champ(&R::DureeDedoubleeEtablissement, d + 16)
      .Champ(&R::ModaliteDElection, d + 20)
      .ChampBooleen(&R::DepuisGEP, d + 21)
      .ChampBooleen(&R::Desactivee, d + 22)
      .ChampBooleen(&R::CreationManuelle, d + 23)
      .ApresDecodage([](const std::uint8_t*, R& r) {
        if (r.Ponderation == 0) r.Ponderation = WinPonderation::NumeroPonderationParDefaut();
        return r.Matiere != WinMatiere::NumeroMatiereParDefaut();
      });
}

bool CreerLien(std::uint32_t mere, std::uint32_t fille) {
  return Services.CreerLien && Services.CreerLien(mere, fille);
}

std::uint32_t NombreDeFilles(std::uint32_t mere) {
  return Services.NombreDeFilles ? Services.NombreDeFilles(mere) : 0;
}

bool EstSaPropreMere(std::uint32_t numero) {
  return numero != 0 && Unite().Valeur(numero, &R::RelationMatiereMEF) == numero;
}

// The relations of the open base a merge has already taken as the copies of
// relations of the other base: each stands for one relation only.
std::vector<std::uint32_t> prisesParLaFusion;

// A merged relation takes the first equivalent relation of this base (same
// formation, subject, modality, weighting and establishment durations) of
// the same kind (its own mother or a daughter) that no other relation of
// the merge took; else it is inserted, its own mother until the merge of
// the links gives a daughter hers.
std::uint32_t PlacerPourFusion(std::uint32_t source, const TContexteFusion&) {
  const R copie = *Unite().Tampon();
  const bool propre = copie.RelationMatiereMEF == source;
  const auto equivalente = [&copie](const R& e) {
    return e.MEF == copie.MEF && e.Matiere == copie.Matiere &&
           e.ModaliteDElection == copie.ModaliteDElection && e.Ponderation == copie.Ponderation &&
           e.DureeClasseEtablissement == copie.DureeClasseEtablissement &&
           e.DureeDedoubleeEtablissement == copie.DureeDedoubleeEtablissement &&
           e.DureeReduiteEtablissement == copie.DureeReduiteEtablissement;
  };
  for (const std::uint32_t n : Unite().NumerosDeLaCle(
           IndexEquivalence, [&copie](R& e) { e = copie; }, equivalente)) {
    if (EstSaPropreMere(n) != propre) continue;
    const auto place = std::lower_bound(prisesParLaFusion.begin(), prisesParLaFusion.end(), n);
    if (place != prisesParLaFusion.end() && *place == n) continue;
    prisesParLaFusion.insert(place, n);
    return n;
  }
  // Reading the candidates may have used the buffer.
  R& nouvelle = *Unite().Tampon();
  nouvelle = copie;
  nouvelle.RelationMatiereMEF = 0;
  if (!Unite().InsererCourant()) return 0;
  const std::uint32_t n = Unite().NumeroCourant();
  Unite().Tampon()->RelationMatiereMEF = n;
  Xi::Modifier(Unite().Handle());
  prisesParLaFusion.insert(
      std::lower_bound(prisesParLaFusion.begin(), prisesParLaFusion.end(), n), n);
  return n;
}

// The checks of a relation beyond its references: its mother is a relation,
// and a relation with daughters is its own mother.
bool VerifierMere(bool corriger, bool signaler) {
  TUniteTable& u = Unite();
  const TEnsembleChamps numero{0};
  return u.VerifierRegle(
             "NumeroRelationMere incorrect pour la relationMatiereMEF ", numero,
             [] {
               const std::uint32_t mere = Unite().Tampon()->RelationMatiereMEF;
               return mere == 0 || ExisteRelationMatiereMEF(mere);
             },
             {}, corriger, signaler) &&
         u.VerifierRegle(
             "RelationMatiereMEF avec filles et non mère", numero,
             [] {
               const std::uint32_t n = Unite().NumeroCourant();
               return Unite().Tampon()->RelationMatiereMEF == n || NombreDeFilles(n) == 0;
             },
             [] {
               Unite().Tampon()->RelationMatiereMEF = Unite().NumeroCourant();
               Xi::Modifier(Unite().Handle());
             },
             corriger, signaler);
}

// The mother that the relation being deleted leaves without a daughter,
// and the classes of her formation.
struct TMereLaissee {
  std::uint32_t Relation = 0;
  std::uint32_t Mere = 0;
  std::vector<std::uint32_t> Classes;
};
std::vector<TMereLaissee> meresLaissees;

void AvantSuppression(std::uint32_t numero) {
  TMereLaissee laissee;
  laissee.Relation = numero;
  std::erase_if(meresLaissees, [numero](const TMereLaissee& m) { return m.Relation == numero; });
  {
    TGardePosition garde(Unite());
    if (!Unite().AllerA(numero)) return;
    const R r = *Unite().Tampon();
    if (r.RelationMatiereMEF != 0 && r.RelationMatiereMEF != numero &&
        NombreDeFilles(r.RelationMatiereMEF) == 1) {
      laissee.Mere = r.RelationMatiereMEF;
      WinRelationClasseMEF::ParcourirClassesDuMEF(r.MEF, [&] {
        laissee.Classes.push_back(WinClasse::Unite().NumeroCourant());
        return false;
      });
    }
    WinServicePrev::SupprimerServicesPrevisionnelsDeLaRelationMatiereMEFCourante();
    WinServiceClassePrev::RetirerRelationMatiereMEFCouranteDesServicesClassePrev();
  }
  meresLaissees.push_back(std::move(laissee));
}

void ApresSuppression(std::uint32_t numero) {
  const auto trouvee = std::find_if(meresLaissees.begin(), meresLaissees.end(),
                                    [numero](const TMereLaissee& m) { return m.Relation == numero; });
  if (trouvee == meresLaissees.end()) return;
  const TMereLaissee laissee = std::move(*trouvee);
  meresLaissees.erase(trouvee);
  if (laissee.Mere == 0) return;
  TGardePosition garde(Unite());
  TGardePosition gardeClasse(WinClasse::Unite());
  for (const std::uint32_t c : laissee.Classes)
    if (WinClasse::Unite().AllerA(c) && Unite().AllerA(laissee.Mere))
      WinServicePrev::CreerServicePrevisionnelDeLaRelationMatiereMEFCourante();
  if (Unite().AllerA(laissee.Mere)) WinStructurePRV::RattacherRelationMatiereMEFCouranteAuxStructuresPRV();
  WinServiceClassePrev::AjouterRelationMatiereMEFAuxClassesPrev(laissee.Mere);
}

// The setters of the fields whose change is carried over into the forecast
// services, the planned classes' services and the structures (below): the
// writing notes what the carrying over needs of the record as it was, the
// effect carries the change over once written.
template <class V>
std::function<void(R&, const V&)> EcritureReportee(V R::*membre);
TOptionsModificateur OptionsReport(std::uint8_t champ);

TDescriptionTable Description() {
  TDescripteur<R> t(NomTable, CodeTable, "RelationMatiereMEF", "RelationMatiereMEF",
                    "la relationMatiereMEF");
  // Whoever changes a relation's subject, weighting, discipline, election
  // modality, establishment durations or switch through the table's setter
  // gets the change carried over as by the routines of each field.
  t.Modificateur(ChampMatiere, &R::Matiere, EcritureReportee(&R::Matiere),
                 OptionsReport(ChampMatiere))
      .Modificateur(ChampDureeMinimum, &R::DureeMinimum)
      .Modificateur(ChampDureeMaximum, &R::DureeMaximum)
      .Modificateur(ChampDureeDedoublee, &R::DureeDedoublee)
      .Modificateur(ChampDureeReduiteEtablissement, &R::DureeReduiteEtablissement,
                    EcritureReportee(&R::DureeReduiteEtablissement),
                    OptionsReport(ChampDureeReduiteEtablissement))
      .Modificateur(ChampDesactivee, &R::Desactivee, OptionsReport(ChampDesactivee))
      .Modificateur(ChampPonderation, &R::Ponderation, EcritureReportee(&R::Ponderation),
                    OptionsReport(ChampPonderation))
      .Modificateur(ChampDiscipline, &R::Discipline, EcritureReportee(&R::Discipline),
                    OptionsReport(ChampDiscipline))
      // A new headcount empties the counts of classes and groups made from
      // the old one: those of the class and split structures, of the split
      // ones for a new number of students per group.
      .Modificateur(ChampEffectif, &R::Effectif,
                    OptionsEffectif(&R::Effectif,
                                    &WinRelationStructureMatiereMEF::ViderStructuresClassesEtGroupesRelationMatiereMEFCourante))
      .Modificateur(ChampEffectifParGroupe, &R::EffectifParGroupe,
                    OptionsEffectif(&R::EffectifParGroupe,
                                    &WinRelationStructureMatiereMEF::ViderStructuresGroupesRelationMatiereMEFCourante))
      .Modificateur(ChampDureeClasseEtablissement, &R::DureeClasseEtablissement,
                    EcritureReportee(&R::DureeClasseEtablissement),
                    OptionsReport(ChampDureeClasseEtablissement))
      .Modificateur(ChampDureeDedoubleeEtablissement, &R::DureeDedoubleeEtablissement,
                    EcritureReportee(&R::DureeDedoubleeEtablissement),
                    OptionsReport(ChampDureeDedoubleeEtablissement))
      .Modificateur(ChampModaliteDElection, &R::ModaliteDElection,
                    EcritureReportee(&R::ModaliteDElection), OptionsReport(ChampModaliteDElection));
  // The relations of a deleted subject or formation go with it; those of a
  // deleted weighting or discipline take the default one.
  t.Reference(&R::Matiere, "NumeroMatiere", "MATIERE",
              {.SansParDefaut = true, .Suppression = TSuppression::Supprimer});
  t.Reference(&R::MEF, "NumeroMEF", "MEF", {.Suppression = TSuppression::Supprimer});
  t.Reference(&R::Ponderation, "NumeroPonderation", "PONDERATION",
              {.Champ = ChampPonderation, .Suppression = TSuppression::RetablirParDefaut});
  t.Reference(&R::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.Champ = ChampDiscipline, .Suppression = TSuppression::RetablirParDefaut});
  Disposition<52>(t, TailleFichier, {});
  Disposition<48>(t, TailleFichierAvant12, AvantVersion(12));
  DispositionAncienne(t, 32, AvantVersion(8, 5), false, false);
  DispositionAncienne(t, 36, AvantVersion(9), false, true);
  DispositionAncienne(t, 40, AvantVersion(10), true, true);
  t.Index(IndexMEFMatiere, false)
      .Segment(&R::MEF, Comparai::ComparaisonCardinaux)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux)
      .Segment(&R::ModaliteDElection, Comparai::ComparaisonCaracteres)
      .Segment(&R::RelationMatiereMEF, Comparai::ComparaisonCardinaux);
  t.Index(IndexMatiereMEF, false)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux)
      .Segment(&R::MEF, Comparai::ComparaisonCardinaux)
      .Segment(&R::ModaliteDElection, Comparai::ComparaisonCaracteres)
      .Segment(&R::RelationMatiereMEF, Comparai::ComparaisonCardinaux);
  t.Index(IndexMEFMatiereModalite, false)
      .Segment(&R::MEF, Comparai::ComparaisonCardinaux)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux)
      .Segment(&R::ModaliteDElection, Comparai::ComparaisonCaracteres);
  t.Index(IndexEquivalence, false)
      .Segment(&R::MEF, Comparai::ComparaisonCardinaux)
      .Segment(&R::Matiere, Comparai::ComparaisonCardinaux)
      .Segment(&R::ModaliteDElection, Comparai::ComparaisonCaracteres)
      .Segment(&R::Ponderation, Comparai::ComparaisonCardinaux)
      .Segment(&R::DureeClasseEtablissement, Comparai::ComparaisonCardinaux)
      .Segment(&R::DureeDedoubleeEtablissement, Comparai::ComparaisonCardinaux)
      .Segment(&R::DureeReduiteEtablissement, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireRelation, "RelationMatiereMEF", &R::RelationMatiereMEF)
      .Decrire(DecrireMatiere, "Matiere", &R::Matiere)
      .Decrire(DecrireMEF, "MEF", &R::MEF)
      .Decrire(DecrirePonderation, "Ponderation", &R::Ponderation)
      .Decrire(DecrireDiscipline, "Discipline", &R::Discipline)
      .Decrire(8, "Effectif", &R::Effectif)
      .Decrire(9, "EffectifParGroupe", &R::EffectifParGroupe)
      .Decrire(10, "DureeMinimum", &R::DureeMinimum)
      .Decrire(11, "DureeMaximum", &R::DureeMaximum)
      .Decrire(12, "DureeDedoublee", &R::DureeDedoublee)
      .Decrire(13, "DureeClasseEtablissement", &R::DureeClasseEtablissement)
      .Decrire(14, "DureeDedoubleeEtablissement", &R::DureeDedoubleeEtablissement)
      .Decrire(15, "DureeReduiteEtablissement", &R::DureeReduiteEtablissement)
      .Decrire(16, "ModaliteDElection", &R::ModaliteDElection)
      .Decrire(17, "DepuisGEP", &R::DepuisGEP)
      .Decrire(18, "Desactivee", &R::Desactivee)
      .Decrire(19, "CreationManuelle", &R::CreationManuelle);
  // A new relation: the default weighting and discipline, the base's group
  // head count.
  t.D.Initialiser = [](void* a) {
    R& r = *static_cast<R*>(a);
    r.Ponderation = WinPonderation::NumeroPonderationParDefaut();
    r.Discipline = WinDiscipline::NumeroDisciplineParDefaut();
    r.EffectifParGroupe = static_cast<std::uint32_t>(
        WinPreference::InfosBase(NetBase::BaseCourante).EffectifParGroupe);
  };
  // A relation takes away the forecast services standing only for it, and
  // loses its links to its daughters (each its own mother again) and to its
  // mother; a mother losing her last daughter stands again for her
  // formation's classes.
  t.Cascade(&AvantSuppression)
      .Cascade("RELATIONSTRUCTUREMATIEREMEF.NumeroRelationMatiereMEF")
      .Cascade("RELATIONSERVICEMATIEREMEF.NumeroRelationMatiereMEF")
      .Cascade("RELATIONSERVICECLASSEPREVMATIEREMEF.NumeroRelationMatiereMef")
      .Cascade("RELATIONRELATIONSMATIEREMEF.NumeroRelationMere")
      .Cascade("RELATIONRELATIONSMATIEREMEF.NumeroRelationFille");
  t.D.ApresSuppression = &ApresSuppression;
  t.D.VerifierAutres = &VerifierMere;
  // The durations of another base's relations in whole places of this one.
  t.D.ConvertirPourFusion = [](void* a, const TContexteFusion& contexte) {
    R& r = *static_cast<R*>(a);
    for (std::uint32_t R::*duree :
         {&R::DureeMinimum, &R::DureeMaximum, &R::DureeDedoublee, &R::DureeClasseEtablissement,
          &R::DureeDedoubleeEtablissement, &R::DureeReduiteEtablissement}) {
      auto minutes = static_cast<std::int32_t>(r.*duree);
      WinMultiBases::ArrondirDureeAuxPlaces(minutes, contexte.BaseCible, false);
      r.*duree = static_cast<std::uint32_t>(minutes);
    }
  };
  t.D.VerifierFusion = [](TNetXi&, TNetXi&, TContexteFusion&) {
    prisesParLaFusion.clear();
    return true;
  };
  t.D.PlacerPourFusion = &PlacerPourFusion;
  return std::move(t).Description();
}

bool ParcourirDe(std::uint32_t index, std::uint32_t R::*cle, std::uint32_t valeur,
                 TUniteTable& autre, std::uint32_t R::*reference,
                 const std::function<bool()>& action) {
  return Unite().ParcourirLiens(index, cle, valeur, autre, reference, action);
}

}  // namespace

TTableDe<TRelationMatiereMEF>& Unite() {
  static TTableDe<TRelationMatiereMEF> unite(Description());
  return unite;
}

bool CreerRelationMatiereMEF(std::uint32_t mere, std::uint32_t matiere, std::uint32_t mef,
                             bool depuisGEP) {
  if ((mere != 0 && !ExisteRelationMatiereMEF(mere)) || !WinMatiere::ExisteMatiere(matiere) ||
      matiere == WinMatiere::NumeroMatiereParDefaut() || !WinMEF::ExisteMEF(mef))
    return false;
  R modele{};
  if (mere != 0 && !Unite().CopierArticle(mere, &modele)) return false;
  const std::uint32_t discipline = WinMatiere::DisciplineMatiere(matiere);
  const std::int32_t parGroupe = WinMatiere::EffectifParGroupeMatiere(matiere);
  const std::int32_t effectif = WinMEF::EffectifMEFMEF(mef);
  if (!Unite().Creer([&](void* a) {
        R& r = *static_cast<R*>(a);
        r.RelationMatiereMEF = mere;
        r.Matiere = matiere;
        r.MEF = mef;
        r.DepuisGEP = depuisGEP;
        if (mere != 0) {
          r.Discipline = modele.Discipline;
          r.Effectif = modele.Effectif;
          r.EffectifParGroupe = modele.EffectifParGroupe;
        } else {
          if (WinDiscipline::ExisteDiscipline(discipline)) r.Discipline = discipline;
          r.EffectifParGroupe = static_cast<std::uint32_t>(parGroupe);
          r.Effectif = static_cast<std::uint32_t>(effectif);
        }
      }))
    return false;
  const std::uint32_t numero = Unite().NumeroCourant();
  if (mere != 0) {
    CreerLien(mere, numero);
  } else {
    Unite().Tampon()->RelationMatiereMEF = numero;
    Xi::Modifier(Unite().Handle());
  }
  return AllerALaRelationMatiereMEF(numero);
}

bool CreerFilleRelationMatiereMEFCourante() {
  const std::uint32_t mere = Unite().NumeroCourant();
  if (mere == 0 || Unite().ValeurCourante(&R::RelationMatiereMEF) != mere) return false;
  const R copie = *Unite().Tampon();
  if (!Unite().Creer([&](void* a) {
        R& r = *static_cast<R*>(a);
        r = copie;
        r.CreationManuelle = true;
        r.DepuisGEP = false;
      }))
    return false;
  const std::uint32_t fille = Unite().NumeroCourant();
  if (!CreerLien(mere, fille) || !AllerALaRelationMatiereMEF(fille)) return false;
  // Each class of the formation gets a service for the daughter: the one
  // of the mother, when compatible, is taken over.
  WinServicePrev::AjouterRelationMatiereMEFCouranteAuxClassesDuMEF();
  // The first daughter takes over her mother's structures; the next ones
  // are attached to structures of their own.
  if (NombreDeFilles(mere) == 1) {
    WinRelationStructureMatiereMEF::RemplacerRelationDesLiensStructure(mere, fille);
  } else if (AllerALaRelationMatiereMEF(fille) &&
             WinMEF::NiveauMEF(Unite().Tampon()->MEF) != 0) {
    WinStructurePRV::RattacherRelationMatiereMEFCouranteAuxStructuresPRV();
  }
  // The planned classes' services leave the mother for the daughter.
  WinServiceClassePrev::RetirerRelationMatiereMEFDesServicesClassePrev(mere);
  WinServiceClassePrev::AjouterRelationMatiereMEFAuxClassesPrev(fille);
  return AllerALaRelationMatiereMEF(fille);
}

bool AllerALaRelationMatiereMEF(std::uint32_t mef, std::uint32_t matiere, std::uint8_t modalite) {
  return Unite().AllerALaCle(IndexMEFMatiereModalite, [&](R& r) {
    r.MEF = mef;
    r.Matiere = matiere;
    r.ModaliteDElection = modalite;
  });
}

bool AllerALaRelationMatiereMEFEquivalente(std::uint32_t mef, std::uint32_t matiere,
                                           std::uint8_t modalite, std::uint32_t ponderation,
                                           std::uint32_t classe, std::uint32_t dedoublee,
                                           std::uint32_t reduite) {
  return Unite().AllerALaCle(IndexEquivalence, [&](R& r) {
    r.MEF = mef;
    r.Matiere = matiere;
    r.ModaliteDElection = modalite;
    r.Ponderation = ponderation;
    r.DureeClasseEtablissement = classe;
    r.DureeDedoubleeEtablissement = dedoublee;
    r.DureeReduiteEtablissement = reduite;
  });
}

bool AppliquerALaRelationMatiereMEFCouranteEtASesFilles(const std::function<bool()>& action,
                                                        bool avecFilles) {
  const std::uint32_t relation = Unite().NumeroCourant();
  if (relation == 0) return false;
  TGardePosition garde(Unite());
  bool reponse = false;
  if (avecFilles && EstSaPropreMere(relation)) {
    std::vector<std::uint32_t> filles;
    WinRelationRelationsMatiereMEF::ParcourirFillesDeLaRelationMatiereMEF(relation, [&] {
      filles.push_back(Unite().NumeroCourant());
      return false;
    });
    for (const std::uint32_t f : filles)
      if (Unite().AllerA(f) && (reponse = action())) return reponse;
  }
  return Unite().AllerA(relation) && action();
}

bool EstDesactiveeAction() { return Unite().ValeurCourante(&R::Desactivee); }

bool RemplacerEffectifAction(std::uint32_t ancien, std::uint32_t nouveau) {
  if (Unite().ValeurCourante(&R::Effectif) == ancien)
    ModifierEffectifRelationMatiereMEFCourante(nouveau);
  return false;
}

bool RemplacerEffectifParGroupeAction(std::uint32_t ancien, std::uint32_t nouveau) {
  if (Unite().ValeurCourante(&R::EffectifParGroupe) == ancien)
    ModifierEffectifParGroupeRelationMatiereMEFCourante(nouveau);
  return false;
}

bool RemplacerDisciplineAction(std::uint32_t ancienne, std::uint32_t nouvelle) {
  if (Unite().NumeroCourant() != 0 && Unite().ValeurCourante(&R::Discipline) == ancienne)
    ModifierDisciplineRelationMatiereMEFCourante(nouvelle);
  return false;
}

bool SupprimerRelationMatiereMEFDesactiveeAction() {
  if (Unite().NumeroCourant() != 0 && Unite().Tampon()->Desactivee) SupprimerRelationMatiereMEFCourante(false);
  return false;
}

void SupprimerRelationsMatiereMEFDesactiveesDuMEFCourant() {
  std::vector<std::uint32_t> desactivees;
  ParcourirRelationsMatiereMEFDuMEFCourant([&desactivees] {
    if (Unite().Tampon()->Desactivee) desactivees.push_back(Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(Unite());
  for (const std::uint32_t n : desactivees)
    if (Unite().AllerA(n)) SupprimerRelationMatiereMEFDesactiveeAction();
}

void MatieresRelationMatiereMEFCourante(std::uint32_t& matiereMere, std::uint32_t& matiere) {
  const std::uint32_t relation = Unite().NumeroCourant();
  matiere = matiereMere = relation ? Unite().Tampon()->Matiere : 0;
  if (relation == 0) return;
  TGardePosition garde(Unite());
  const std::uint32_t mere = WinRelationRelationsMatiereMEF::MereDeLaRelationMatiereMEF(relation);
  if (mere != 0 && mere != relation)
    if (const std::uint32_t m = Unite().Valeur(mere, &R::Matiere)) matiereMere = m;
}

bool EstEffectifDuMEFRelationMatiereMEFCourante() {
  if (Unite().NumeroCourant() == 0) return false;
  const R& r = *Unite().Tampon();
  return static_cast<std::int64_t>(r.Effectif) == WinMEF::EffectifMEFMEF(r.MEF);
}

bool AMemesDureesQueLeServicePrevisionnelCourant() {
  if (Unite().NumeroCourant() == 0 || WinServicePrevisionnel::Unite().NumeroCourant() == 0) return false;
  const R& r = *Unite().Tampon();
  return r.DureeClasseEtablissement == WinServicePrevisionnel::DureeServicePrevisionnelCourant(0) &&
         r.DureeDedoubleeEtablissement == WinServicePrevisionnel::DureeServicePrevisionnelCourant(1) &&
         r.DureeReduiteEtablissement == WinServicePrevisionnel::DureeServicePrevisionnelCourant(2);
}

bool AjouterALaListeAction(TListeNumeros& liste) {
  if (Unite().NumeroCourant() != 0) Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

bool RetirerDeLaListeAction(TListeNumeros& liste) {
  if (Unite().NumeroCourant() != 0) Traces::RetirerTrie(Unite().NumeroCourant(), liste);
  return false;
}

bool AjouterFeuilleActiveALaListeAction(TListeNumeros& liste) {
  if (Unite().NumeroCourant() != 0 && !Unite().Tampon()->Desactivee &&
      !EstRelationMatiereMEFCouranteMereAvecFilles())
    Traces::InsererTrie(Unite().NumeroCourant(), liste);
  return false;
}

bool EffectifParGroupeMinimumAction(std::uint32_t& minimum) {
  if (Unite().NumeroCourant() != 0) minimum = std::min(minimum, Unite().Tampon()->EffectifParGroupe);
  return false;
}

namespace {
std::string TexteDrapeau(bool R::*drapeau) {
  if (Unite().NumeroCourant() == 0) return {};
  return Traduction::Traduire(Unite().Tampon()->*drapeau ? "WinConst/Vrai" : "WinConst/Faux");
}
}  // namespace

std::string TexteDepuisGEPRelationMatiereMEFCourante() { return TexteDrapeau(&R::DepuisGEP); }
std::string TexteDesactiveeRelationMatiereMEFCourante() { return TexteDrapeau(&R::Desactivee); }
std::string TexteCreationManuelleRelationMatiereMEFCourante() { return TexteDrapeau(&R::CreationManuelle); }

std::string TexteModaliteDElectionRelationMatiereMEFCourante() {
  if (Unite().NumeroCourant() == 0) return std::string();
  static const char* const textes[] = {"", "S", "O", "F", "N", "X"};
  const std::uint8_t m = Unite().Tampon()->ModaliteDElection;
  return m < std::size(textes) ? textes[m] : "?";
}

bool EstRelationMatiereMEFCouranteSeule() {
  const std::uint32_t n = Unite().NumeroCourant();
  return n != 0 && Unite().ValeurCourante(&R::RelationMatiereMEF) == n &&
         NombreDeFilles(n) == 0;
}

bool EstRelationMatiereMEFCouranteMereAvecFilles() {
  const std::uint32_t n = Unite().NumeroCourant();
  return n != 0 && Unite().ValeurCourante(&R::RelationMatiereMEF) == n &&
         NombreDeFilles(n) != 0;
}

bool ParcourirRelationsMatiereMEFDuMEF(std::uint32_t mef, const std::function<bool()>& action) {
  return ParcourirDe(IndexMEFMatiereModalite, &R::MEF, mef, WinMatiere::Unite(), &R::Matiere,
                     action);
}

bool ParcourirRelationsMatiereMEFDuMEFCourant(const std::function<bool()>& action) {
  return ParcourirRelationsMatiereMEFDuMEF(WinMEF::Unite().NumeroCourant(), action);
}

bool ParcourirRelationsMatiereMEFDeLaMatiere(std::uint32_t matiere,
                                             const std::function<bool()>& action) {
  return ParcourirDe(IndexMatiereMEF, &R::Matiere, matiere, WinMEF::Unite(), &R::MEF, action);
}

bool ParcourirRelationsMatiereMEFDeLaMatiereCourante(const std::function<bool()>& action) {
  return ParcourirRelationsMatiereMEFDeLaMatiere(WinMatiere::Unite().NumeroCourant(), action);
}

void TerminerLectureRelationsMatiereMEFAncienFormat() {
  // Files from version 10 name the formations by their Idents, read already;
  // the older ones by their places, and the mothers by theirs.
  const bool places = UniteTable::ReferencesParPlaces();
  std::vector<std::uint32_t> relations;
  ParcourirRelationsMatiereMEF(0, [&] {
    relations.push_back(Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : relations) {
    if (!AllerALaRelationMatiereMEF(n)) continue;
    R& r = *Unite().Tampon();
    std::uint32_t mere = n;
    if (places) {
      const std::uint32_t mef = UniteTable::CopieDans("MEF", r.MEF, 0);
      if (mef == 0) {
        SupprimerRelationMatiereMEFCourante(false);
        continue;
      }
      r.MEF = mef;
      if (r.RelationMatiereMEF != 0) mere = UniteTable::CopieDans(NomTable, r.RelationMatiereMEF, n);
    }
    // Every relation its own mother first; a daughter then tied to hers,
    // when she is still there.
    r.RelationMatiereMEF = n;
    Xi::Modifier(Unite().Handle());
    if (mere != n) CreerLien(mere, n);
  }
}

// ---- Changes carried over into the services

namespace {

namespace SCP = WinServiceClassePrev;
namespace SP = WinServicePrevisionnel;

// A number list that frees itself.
struct TListe {
  TListeNumeros L{};
  TListe() { Traces::InitialiserListe(L); }
  ~TListe() { Traces::LibererListe(L); }
  TListe(const TListe&) = delete;
  TListe& operator=(const TListe&) = delete;
};

// The forecast services linked to the current relation.
std::vector<std::uint32_t> ServicesPrevisionnels(std::uint32_t relation) {
  std::vector<std::uint32_t> services;
  WinRelationServiceMatiereMEF::ParcourirServicesDeLaRelationMatiereMEF(relation, [&services] {
    services.push_back(SP::Unite().NumeroCourant());
    return false;
  });
  std::sort(services.begin(), services.end());
  return services;
}

// The relation's forecast services follow its change (`ecrire` gives the
// current service, standing for this relation alone, the new value): each
// class of the formation keeps one service that suits the relation.
void ReporterSurLesServicesPrevisionnels(const std::function<void()>& ecrire) {
  const std::uint32_t relation = Unite().NumeroCourant();
  const std::uint32_t mef = Unite().Tampon()->MEF;
  TGardePosition gardeService(SP::Unite());
  TGardePosition gardeClasse(WinClasse::Unite());
  const std::vector<std::uint32_t> services = ServicesPrevisionnels(relation);
  if (services.empty()) {
    WinServicePrev::CreerServicesPrevisionnelsDeLaRelationMatiereMEFCourante(mef);
    return;
  }
  for (const std::uint32_t s : services) {
    if (!SP::Unite().AllerA(s) || !WinClasse::Unite().AllerA(SP::Unite().Tampon()->Classe))
      continue;
    std::uint32_t liens = 0;
    WinRelationServiceMatiereMEF::ParcourirRelationsMatiereMEFDuService(s, [&liens] {
      ++liens;
      return false;
    });
    Unite().AllerA(relation);
    if (liens <= 1) {
      if (WinServicePrev::ChercherServicePrevisionnelCompatible() &&
          SP::Unite().NumeroCourant() != s) {
        WinServicePrev::LierServicePrevisionnelCourantALaRelationMatiereMEFCourante();
        SP::SupprimerServicePrevisionnel(s, false);
      } else if (SP::Unite().AllerA(s)) {
        ecrire();
      }
    } else {
      {
        TGardePosition garde(WinRelationServiceMatiereMEF::Unite());
        if (WinRelationServiceMatiereMEF::Unite().AllerALaCle(
                WinRelationServiceMatiereMEF::IndexServiceRelation,
                [s, relation](TRelationServiceMatiereMEF& l) {
                  l.ServicePrevisionnel = s;
                  l.RelationMatiereMEF = relation;
                }))
          WinRelationServiceMatiereMEF::Unite().SupprimerCourant(false);
      }
      if (WinServicePrev::ChercherServicePrevisionnelCompatible())
        WinServicePrev::LierServicePrevisionnelCourantALaRelationMatiereMEFCourante();
      else
        WinServicePrev::CreerServicePrevisionnelDeLaRelationMatiereMEFCourante();
    }
    Unite().AllerA(relation);
  }
}

// A field of the current forecast service written in place.
template <class V>
void EcrireServicePrevisionnel(V TServicePrevisionnel::*membre, V valeur) {
  SP::Unite().Tampon()->*membre = valeur;
  if (Xi::Modifier(SP::Unite().Handle()))
    if (TNetXi* t = SP::Unite().TableXi()) t->EcrireModification(1, SP::Unite().Tampon()->Position);
}

// The relation's services of planned classes regrouped, each with an equal
// one of its class, after the change.
void RegrouperServicesClassePrev() {
  WinRelationServiceClassePrevMatiereMef::ParcourirServicesClassePrevDeLaRelationMatiereMEFCourante(
      [] { return SCP::RegrouperServiceClassePrevAction(); });
}

// What a change carried over noted before its write: the relation, its
// record as it was, and its planned-class services standing for it alone
// (those it shared with other relations split off first).
struct TChangementEnCours {
  std::uint32_t Relation = 0;
  R Avant{};
  std::unique_ptr<TListe> Propres;
};
std::vector<TChangementEnCours> changementsEnCours;

template <class V>
std::function<void(R&, const V&)> EcritureReportee(V R::*membre) {
  return [membre](R& article, const V& valeur) {
    const std::uint32_t relation = Unite().NumeroCourant();
    if (relation != 0) {
      // A note left by a write that failed is dropped.
      std::erase_if(changementsEnCours,
                    [relation](const TChangementEnCours& c) { return c.Relation == relation; });
      TChangementEnCours c{relation, article, std::make_unique<TListe>()};
      SCP::ServicesClassePrevPropresDeLaRelationMatiereMEFCourante(c.Propres->L);
      changementsEnCours.push_back(std::move(c));
      // The split may have used the buffer: the record is read again.
      Unite().AllerA(relation);
    }
    article.*membre = valeur;
  };
}

// The change of a field of the current relation, written, carried over: the
// forecast services standing for the relation follow it, the planned-class
// services noted before the write take the new value and are regrouped with
// an equal one of their class, the structures follow.
void Reporter(std::uint8_t champ) {
  const std::uint32_t relation = Unite().NumeroCourant();
  if (relation == 0) return;
  TChangementEnCours note;
  for (auto c = changementsEnCours.rbegin(); c != changementsEnCours.rend(); ++c)
    if (c->Relation == relation) {
      note = std::move(*c);
      changementsEnCours.erase(std::next(c).base());
      break;
    }
  TListe vide;
  TListeNumeros& propres = note.Propres ? note.Propres->L : vide.L;
  const R r = *Unite().Tampon();
  if (champ == ChampDesactivee) {
    // Switched off, it leaves the planned classes' services; switched on,
    // every planned class of its formation gets a service for it.
    if (r.Desactivee)
      SCP::RetirerRelationMatiereMEFCouranteDesServicesClassePrev();
    else
      SCP::AjouterRelationMatiereMEFCouranteAuxClassesPrev();
    Unite().AllerA(relation);
    return;
  }
  if (champ == ChampDiscipline) {
    WinRelationStructureMatiereMEF::ChangerDisciplineStructuresRelationMatiereMEFCourante(
        note.Relation != 0 ? note.Avant.Discipline : r.Discipline, r.Discipline);
    Unite().AllerA(relation);
    {
      TListe services;
      for (const std::uint32_t s : ServicesPrevisionnels(relation))
        Traces::InsererTrie(s, services.L);
      SP::ModifierDisciplineServicesPrevisionnels(services.L, r.Discipline);
    }
    Unite().AllerA(relation);
    SCP::ModifierDisciplineServicesClassePrev(propres, r.Discipline);
    Unite().AllerA(relation);
    RegrouperServicesClassePrev();
    Unite().AllerA(relation);
    return;
  }
  std::function<void()> previsionnel, classesPrev;
  std::uint8_t genre = 0xFF;  // the kind of an establishment duration
  switch (champ) {
    case ChampMatiere:
      previsionnel = [&r] { EcrireServicePrevisionnel(&TServicePrevisionnel::Matiere, r.Matiere); };
      classesPrev = [&] { SCP::ModifierMatiereServicesClassePrev(propres, r.Matiere); };
      break;
    case ChampPonderation:
      previsionnel = [&r] {
        EcrireServicePrevisionnel(&TServicePrevisionnel::Ponderation, r.Ponderation);
      };
      classesPrev = [&] { SCP::ModifierPonderationServicesClassePrev(propres, r.Ponderation); };
      break;
    case ChampModaliteDElection:
      previsionnel = [&r] {
        EcrireServicePrevisionnel(&TServicePrevisionnel::ModaliteDElection, r.ModaliteDElection);
      };
      classesPrev = [&] {
        SCP::ModifierModaliteDElectionServicesClassePrev(propres, r.ModaliteDElection);
      };
      break;
    case ChampDureeClasseEtablissement:
      genre = WinStructurePRV::GenreClasse;
      previsionnel = [&r] {
        WinServicePrev::ModifierDureeClasseServicePrevisionnelCourant(r.DureeClasseEtablissement);
      };
      classesPrev = [&] {
        SCP::ModifierDureeClasseServicesClassePrev(
            propres, static_cast<std::int32_t>(r.DureeClasseEtablissement));
      };
      break;
    case ChampDureeDedoubleeEtablissement:
      genre = WinStructurePRV::GenreDedoublee;
      previsionnel = [&r] {
        WinServicePrev::ModifierDureeDedoubleeServicePrevisionnelCourant(
            r.DureeDedoubleeEtablissement);
      };
      classesPrev = [&] {
        SCP::ModifierDureeDedoubleeServicesClassePrev(
            propres, static_cast<std::int32_t>(r.DureeDedoubleeEtablissement));
      };
      break;
    case ChampDureeReduiteEtablissement:
      genre = WinStructurePRV::GenreReduite;
      previsionnel = [&r] {
        WinServicePrev::ModifierDureeReduiteServicePrevisionnelCourant(r.DureeReduiteEtablissement);
      };
      classesPrev = [&] {
        SCP::ModifierDureeReduiteServicesClassePrev(
            propres, static_cast<std::int32_t>(r.DureeReduiteEtablissement));
      };
      break;
    default:
      return;
  }
  Unite().AllerA(relation);
  ReporterSurLesServicesPrevisionnels(previsionnel);
  Unite().AllerA(relation);
  classesPrev();
  Unite().AllerA(relation);
  RegrouperServicesClassePrev();
  Unite().AllerA(relation);
  // Its structures follow its new values, or, for a duration, its structure
  // of that kind its new duration.
  if (genre == 0xFF)
    WinRelationStructureMatiereMEF::SuivreValeursStructuresRelationMatiereMEFCourante();
  else
    WinRelationStructureMatiereMEF::MettreAJourStructuresDureeRelationMatiereMEFCourante(genre);
  Unite().AllerA(relation);
}

TOptionsModificateur OptionsReport(std::uint8_t champ) {
  return TOptionsModificateur{.Effet = [champ] { Reporter(champ); }};
}

// A change through the field's setter, which carries it over.
template <class V>
bool Changer(std::uint8_t champ, const V& valeur) {
  return Unite().Handle() && Unite().NumeroCourant() != 0 && Unite().Modifier(champ, valeur);
}

}  // namespace

bool ModifierMatiereRelationMatiereMEFCourante(std::uint32_t matiere) {
  if (!WinMatiere::ExisteMatiere(matiere) || matiere == WinMatiere::NumeroMatiereParDefaut())
    return false;
  return Changer(ChampMatiere, matiere);
}

bool ModifierPonderationRelationMatiereMEFCourante(std::uint32_t ponderation) {
  return WinPonderation::ExistePonderation(ponderation) && Changer(ChampPonderation, ponderation);
}

bool ModifierModaliteDElectionRelationMatiereMEFCourante(std::uint8_t modalite) {
  return Changer(ChampModaliteDElection, modalite);
}

bool ModifierDureeClasseEtablissementRelationMatiereMEFCourante(std::uint32_t minutes) {
  return Changer(ChampDureeClasseEtablissement, minutes);
}

bool ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourante(std::uint32_t minutes) {
  return Changer(ChampDureeDedoubleeEtablissement, minutes);
}

bool ModifierDureeReduiteEtablissementRelationMatiereMEFCourante(std::uint32_t minutes) {
  return Changer(ChampDureeReduiteEtablissement, minutes);
}

bool ModifierDisciplineRelationMatiereMEFCourante(std::uint32_t discipline) {
  return WinDiscipline::ExisteDiscipline(discipline) && Changer(ChampDiscipline, discipline);
}

bool ModifierDesactiveeRelationMatiereMEFCourante(bool desactivee) {
  return Changer(ChampDesactivee, desactivee);
}

bool ModifierDureeClasseEtablissementRelationMatiereMEF(std::uint32_t relation,
                                                        std::uint32_t minutes) {
  return Unite().AppliquerA(relation, [minutes] {
    return ModifierDureeClasseEtablissementRelationMatiereMEFCourante(minutes);
  });
}

bool ModifierDisciplineRelationMatiereMEF(std::uint32_t relation, std::uint32_t discipline) {
  return Unite().AppliquerA(
      relation, [discipline] { return ModifierDisciplineRelationMatiereMEFCourante(discipline); });
}

bool ModifierDesactiveeRelationMatiereMEF(std::uint32_t relation, bool desactivee) {
  return Unite().AppliquerA(
      relation, [desactivee] { return ModifierDesactiveeRelationMatiereMEFCourante(desactivee); });
}

void DesactiverRelationsMatiereMEFInutiles() {
  std::vector<std::uint32_t> relations;
  ParcourirRelationsMatiereMEF(0, [&relations] {
    relations.push_back(Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : relations) {
    const TRelationMatiereMEF* r = Unite().Vue().Si(n);
    if (!r || r->Desactivee || r->DureeClasseEtablissement != 0 ||
        r->DureeDedoubleeEtablissement != 0 || r->DureeReduiteEtablissement != 0 ||
        !ServicesPrevisionnels(n).empty())
      continue;
    ModifierDesactiveeRelationMatiereMEF(n, true);
  }
}

bool ModifierDureeClasseRelationMatiereMEFCourante(std::uint32_t minutes) {
  const R r = *Unite().Tampon();
  if (Unite().NumeroCourant() == 0) return false;
  const std::uint32_t classe =
      r.DureeMinimum == r.DureeMaximum && r.DureeDedoublee < r.DureeMinimum
          ? r.DureeMinimum - r.DureeDedoublee
          : 0;
  if (!ModifierDureeMinimumRelationMatiereMEFCourante(minutes + r.DureeDedoublee) ||
      !ModifierDureeMaximumRelationMatiereMEFCourante(minutes + r.DureeDedoublee))
    return false;
  return classe != r.DureeClasseEtablissement ||
         ModifierDureeClasseEtablissementRelationMatiereMEFCourante(minutes);
}

bool ModifierDureesRelationMatiereMEFCourante(std::uint32_t minimum, std::uint32_t maximum) {
  const R r = *Unite().Tampon();
  if (Unite().NumeroCourant() == 0) return false;
  if (!ModifierDureeMinimumRelationMatiereMEFCourante(minimum) ||
      !ModifierDureeMaximumRelationMatiereMEFCourante(maximum))
    return false;
  if (minimum != maximum) {
    if (!ModifierDureeDedoubleeRelationMatiereMEFCourante(0)) return false;
  } else if (minimum < r.DureeDedoublee) {
    if (!ModifierDureeDedoubleeRelationMatiereMEFCourante(minimum)) return false;
  }
  return r.DureeMinimum != r.DureeClasseEtablissement || r.DureeDedoubleeEtablissement != 0 ||
         ModifierDureeClasseEtablissementRelationMatiereMEFCourante(minimum);
}

bool ModifierDureeDedoubleeEtAjusterRelationMatiereMEFCourante(std::uint32_t minutes) {
  const R r = *Unite().Tampon();
  if (Unite().NumeroCourant() == 0) return false;
  const bool fixe = r.DureeMinimum == r.DureeMaximum;
  const std::uint32_t dedoublee = fixe ? r.DureeDedoublee : 0;
  if (!ModifierDureeDedoubleeRelationMatiereMEFCourante(minutes)) return false;
  const std::uint32_t duree = fixe ? r.DureeMinimum + minutes - dedoublee : minutes;
  if (!ModifierDureeMinimumRelationMatiereMEFCourante(duree) ||
      !ModifierDureeMaximumRelationMatiereMEFCourante(duree))
    return false;
  return dedoublee != r.DureeDedoubleeEtablissement ||
         ModifierDureeDedoubleeEtablissementRelationMatiereMEFCourante(minutes);
}

namespace {

// The structures of a relation with a real head count, in two groups (the
// split kind, the others): the number of relation links they hold, the sum
// of those relations' formations' head counts, the real head count of the
// last one.
struct TPartEffectif {
  std::uint32_t Relations = 0, SommeMEF = 0, Reel = 0;
  // An even share of the gap between the formations' head counts and the
  // real one; 0 when one of the three is 0.
  std::uint32_t Part() const {
    if (Relations == 0 || SommeMEF == 0 || Reel == 0) return 0;
    return (SommeMEF > Reel ? SommeMEF - Reel : Reel - SommeMEF) / Relations;
  }
  // The head count of a relation whose formation has `mef` students: the
  // share added when the school expects more than the formations hold,
  // taken away when fewer (never below 0).
  std::uint32_t Effectif(std::uint32_t mef) const {
    const std::uint32_t part = Part();
    if (SommeMEF <= Reel) return mef + part;
    return part < mef ? mef - part : 0;
  }
};

std::uint32_t EffectifDuMEF(std::uint32_t mef) {
  return static_cast<std::uint32_t>(std::max(WinMEF::EffectifMEFMEF(mef), 0));
}

void PartsEffectif(std::uint32_t relation, TPartEffectif& classe, TPartEffectif& dedoublee) {
  namespace RS = WinRelationStructureMatiereMEF;
  std::vector<std::uint32_t> structures;
  RS::ParcourirStructuresDeLaRelationMatiereMEF(relation, [&structures] {
    structures.push_back(WinStructurePRV::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t s : structures) {
    TStructurePRV st{};
    if (!WinStructurePRV::Unite().CopierArticle(s, &st) || st.EffectifReel == 0) continue;
    TPartEffectif& p = st.GenreDuree == WinStructurePRV::GenreDedoublee ? dedoublee : classe;
    RS::ParcourirRelationsMatiereMEFDeLaStructurePRV(s, [&p] {
      ++p.Relations;
      p.SommeMEF += EffectifDuMEF(Unite().Tampon()->MEF);
      return false;
    });
    p.Reel = st.EffectifReel;
  }
}

// The current relation, taught both in class and in split groups whose
// structures share out their real head counts differently, divided in two:
// it keeps the class duration with the class head count; a copy takes the
// split duration, the split head count and the split structures, a daughter
// of the same mother (or its own mother).
void Diviser(std::uint32_t relation, std::uint32_t effectifClasse, std::uint32_t effectifDedoublee) {
  R r = *Unite().Tampon();
  const std::uint32_t dedoublee = r.DureeDedoubleeEtablissement;
  Unite().Tampon()->DureeDedoubleeEtablissement = 0;
  Unite().Tampon()->Effectif = effectifClasse;
  Xi::Modifier(Unite().Handle());
  const std::uint32_t mere = r.RelationMatiereMEF;
  R& copie = *Unite().Tampon();
  copie = r;
  copie.DureeClasseEtablissement = 0;
  copie.DureeDedoubleeEtablissement = dedoublee;
  copie.Effectif = effectifDedoublee;
  copie.RelationMatiereMEF = 0;
  if (!Unite().InsererCourant()) return;
  const std::uint32_t n = Unite().NumeroCourant();
  const bool fille = mere != 0 && mere != relation;
  Unite().Tampon()->RelationMatiereMEF = fille ? mere : n;
  Xi::Modifier(Unite().Handle());
  if (fille) CreerLien(mere, n);
  namespace RS = WinRelationStructureMatiereMEF;
  std::vector<std::uint32_t> liens;
  RS::ParcourirStructuresDeLaRelationMatiereMEF(relation, [&liens] {
    if (WinStructurePRV::Unite().Tampon()->GenreDuree == WinStructurePRV::GenreDedoublee)
      liens.push_back(RS::Unite().NumeroCourant());
    return false;
  });
  // The new link first: a structure left without a link would go.
  for (const std::uint32_t l : liens) {
    const std::uint32_t structure = RS::Unite().Valeur(l, &TRelationStructureMatiereMEF::StructurePRV);
    RS::CreerRelationStructureMatiereMEF(structure, n);
    RS::SupprimerRelationStructureMatiereMEF(l, false);
  }
}

}  // namespace

void RecalculerRelationsMatiereMEF() {
  std::vector<std::uint32_t> relations;
  ParcourirRelationsMatiereMEF(0, [&] {
    relations.push_back(Unite().NumeroCourant());
    return false;
  });
  TGardePosition garde(Unite());
  for (const std::uint32_t n : relations) {
    if (!AllerALaRelationMatiereMEF(n)) continue;
    R& r = *Unite().Tampon();
    const std::uint32_t discipline = WinMatiere::DisciplineMatiere(r.Matiere);
    r.Discipline = WinDiscipline::ExisteDiscipline(discipline)
                       ? discipline
                       : WinDiscipline::NumeroDisciplineParDefaut();
    r.EffectifParGroupe =
        static_cast<std::uint32_t>(WinMatiere::EffectifParGroupeMatiere(r.Matiere));
    Xi::Modifier(Unite().Handle());
    // A relation with a head count keeps it; one without takes its
    // formation's, with the share of its structures' real head counts.
    if (r.Effectif != 0) continue;
    TPartEffectif classe, dedoublee;
    PartsEffectif(n, classe, dedoublee);
    if (!AllerALaRelationMatiereMEF(n)) continue;
    R& s = *Unite().Tampon();
    const std::uint32_t mef = EffectifDuMEF(s.MEF);
    const std::uint32_t c = s.DureeClasseEtablissement, d = s.DureeDedoubleeEtablissement;
    if (c != 0 && d != 0 && dedoublee.Part() != classe.Part()) {
      Diviser(n, classe.Effectif(mef), dedoublee.Effectif(mef));
      continue;
    }
    if (c != 0)
      s.Effectif = classe.Effectif(mef);
    else if (d != 0)
      s.Effectif = dedoublee.Effectif(mef);
    else
      s.Effectif = mef;
    Xi::Modifier(Unite().Handle());
  }
}

void Initialiser() {
  Crochets::Declarer("WinRelationMatiereMEF::Services", "zem_model", Services,
                     {ZEM_CROCHET(TServices, CreerLien, "WinRelationRelationsMatiereMEF"),
                      ZEM_CROCHET(TServices, NombreDeFilles, "WinRelationRelationsMatiereMEF")});
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinRelationMatiereMEF
