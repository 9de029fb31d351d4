/*
 * Defines the forecast service record for the table engine and gives the rest of the program its
 * walks, counts, changes and checks. The description built at first use sets the file layouts,
 * keys, references and deletion steps, and hooks in the functions that run on reading, merging,
 * switching on or off and deleting. Nearly everything works on one shared current record, so
 * methods note its number, move about, then go back to it. Sons, alignments, courses and relations
 * live in other tables, and the counts and links held here are kept in step with them. Old files
 * need two finishing passes once their sections are read: fathers and alignment subjects, then
 * formations.
 */
#include "model/forecast/WinServicePrevisionnel.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/forecast/WinAlignementMatierePrevisionnel.h"
#include "model/forecast/WinAlignementPrevisionnel.h"
#include "model/forecast/WinCoursPrevisionnel.h"
#include "model/forecast/WinRelationAlignementMatiere.h"
#include "model/forecast/WinRelationServiceMatiereMEF.h"
#include "model/forecast/WinRelationServicesPrevisionnels.h"
#include "model/forecast/WinServicePrev.h"
#include "model/relations/StocksDeTravail.h"
#include "model/relations/WinMultiBases.h"
#include "model/relations/WinRelationClasseMEF.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "store/Xi.h"

namespace zem::WinServicePrevisionnel {

namespace {

using S = TServicePrevisionnel;
namespace Fils = WinRelationServicesPrevisionnels;

// The reference points into the table's one buffer, so it shows another service as soon as the
// position moves. Copy the record, or note its number, before calling anything that walks the
// table. The buffer is dereferenced as it is, which is why the public functions first test the
// handle.
S& Courant() { return *Unite().Tampon(); }

// A field kept in step by another change, written in place without a
// command of its own; `signaler` tells the base file of the change.
void Reecrire(bool signaler) {
  // The base file is told only when the write succeeded, so a refused change leaves no trace
  // there.
  if (Xi::Modifier(Unite().Handle()) && signaler)
    if (TNetXi* t = Unite().TableXi()) t->EcrireModification(1, Courant().Position);
}

const char* VraiFaux(bool b) { return b ? "'vrai'" : "'faux'"; }

// Values 0 to 5 have a name; from 6 up the text is '?', which keeps a damaged value from indexing
// past the array.
std::string NomModaliteElection(std::uint8_t m) {
  static const char* const noms[] = {"SansModalite", "Sans",    "Obligatoire",
                                     "Facultative",  "Normale", "Extra"};
  return std::string("'") + (m < 6 ? noms[m] : "?") + "'";
}

// The services created or taken by the merge under way, which no later
// source service may take again; the alignment subjects and alignments it
// created.
std::vector<std::uint32_t> PrisEnFusion;

// The formation each service of a file before 8.5 names (its place in its
// section), kept with the base being read once the service is inserted: the
// formations' relations are translated only after every section is read. A
// store of the base, gone with it: a read that fails leaves nothing of it
// to another base.
struct TFormationLue {
  std::uint32_t Service;
  std::uint32_t Place;
};

TStockDeTravail& FormationsLues() {
  static TStockDeTravail stock(
      "WinServicePrevisionnel/FormationsLues", sizeof(TFormationLue),
      {{true, {{offsetof(TFormationLue, Service), 4, Comparai::ComparaisonCardinaux}}}});
  return stock;
}

void NoterFormationLue(const void* disque, void* article, std::int32_t, std::int32_t) {
  auto* lue = static_cast<TFormationLue*>(FormationsLues().Handle());
  // The formation's place sits at byte 24 of the record on disk. It has no field in the service,
  // so it is taken from the raw bytes here. Place 0 names no formation and is not noted.
  const std::uint32_t place = OctetsFichier::Lire32(static_cast<const std::uint8_t*>(disque) + 24);
  if (!lue || place == 0) return;
  lue->Service = Xi::NumeroCourant(article);
  lue->Place = place;
  Xi::Inserer(lue);
}

bool ServicesEgaux(const S& a, const S& b) {
  // Compares what defines the service. The head count, the numbers of sons and groups, the
  // switched-off state, the father's number and the alignment subject are left out, so two
  // services that differ only by these count as the same one in a merge.
  return a.EstPere == b.EstPere && a.Professeur == b.Professeur && a.Discipline == b.Discipline &&
         a.Classe == b.Classe && a.Matiere == b.Matiere && a.Modalite == b.Modalite &&
         a.DureeClasse == b.DureeClasse && a.DureeDedoublee == b.DureeDedoublee &&
         a.DureeReduite == b.DureeReduite && a.Ponderation == b.Ponderation &&
         a.ModaliteDElection == b.ModaliteDElection;
}

std::uint32_t PlacerPourFusion(std::uint32_t, const TContexteFusion&) {
  // Copied out because the buffer is used again by the search and by the moves that follow. The
  // copy serves both to compare and to fill the buffer again before inserting.
  const S copie = Courant();
  const std::vector<std::uint32_t> candidats = Unite().NumerosDeLaCle(
      IndexPereClasseMatiere,
      [&](S& r) {
        r.EstPere = copie.EstPere;
        r.Classe = copie.Classe;
        r.Matiere = copie.Matiere;
        r.ModaliteDElection = copie.ModaliteDElection;
      },
      [&](const S& r) {
        return r.EstPere == copie.EstPere && r.Classe == copie.Classe &&
               r.Matiere == copie.Matiere && r.ModaliteDElection == copie.ModaliteDElection;
      });
  const TVueTable<S> vue = Unite().Vue();
  for (const std::uint32_t n : candidats)
    if (std::find(PrisEnFusion.begin(), PrisEnFusion.end(), n) == PrisEnFusion.end() &&
        ServicesEgaux(vue[n], copie)) {
      // Taken once only, so that equal services stay distinct. If the source holds two identical
      // services and the target one, the first source service takes the target's and the second
      // finds it taken and is inserted.
      PrisEnFusion.push_back(n);
      Unite().AllerA(n);
      return n;
    }
  *Unite().Tampon() = copie;
  // Returns 0 when the insertion fails, and nothing is then added to the taken list.
  if (!Unite().InsererCourant()) return 0;
  const std::uint32_t n = Unite().NumeroCourant();
  // Its sons, merged with their links, make it a father of sons again.
  Courant().NumeroServicePere = n;
  // Applies to a son of the source too: its father's number there means nothing in the target, so
  // the new record names itself until its link is dealt with.
  Courant().EstPere = true;
  Reecrire(false);
  PrisEnFusion.push_back(n);
  return n;
}

// After the merge: the alignment subjects that no service holds any more
// (the copies of those whose services were found in the target) go, and
// the alignments left without a subject.
void ApresFusion(TNetXi&, TNetXi&, TContexteFusion&) {
  // Emptied so that the next merge may again match these services.
  PrisEnFusion.clear();
  namespace AM = WinAlignementMatierePrevisionnel;
  namespace AP = WinAlignementPrevisionnel;
  // The numbers are gathered first and the deletions made after the walk, which therefore never
  // runs over a table that is losing records. Subjects go before alignments, because an alignment
  // counts as empty only once its unused subjects are gone.
  std::vector<std::uint32_t> sujets;
  AM::Unite().Parcourir(0, [&] {
    if (NombreDeServicesPrevisionnelsDeLAlignementMatiere(AM::Unite().NumeroCourant()) == 0)
      sujets.push_back(AM::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : sujets) AM::SupprimerAlignementMatierePrevisionnel(n, false);
  std::vector<std::uint32_t> alignements;
  AP::Unite().Parcourir(0, [&] {
    if (AM::NombreDAlignementsMatiereDeLAlignement(AP::Unite().NumeroCourant()) == 0)
      alignements.push_back(AP::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t n : alignements) AP::SupprimerAlignementPrevisionnel(n, false);
}

// A deleted service first takes its sons (a father), or leaves its
// alignment and gives its father its course back (a son).
void AvantSuppression(std::uint32_t numero) {
  // Runs while the record and its links still exist. Each son of a father goes through the full
  // deletion, this function included.
  if (!Unite().AllerA(numero)) return;
  if (Courant().EstPere) {
    // Either sign of sons is enough, the stored count or the links, so a count that has drifted to
    // 0 does not leave sons behind.
    if (Courant().NombreDeFils != 0 || Fils::NombreDeServicesFils(numero) != 0)
      Fils::ParcourirServicesFils(
          numero, [] { return SupprimerServicePrevisionnelCourant(false), false; }, false);
    // Deleting the sons moves the position and rewrites the father, so the father is sought again
    // before its alignment is touched.
    if (Unite().AllerA(numero)) RetirerAlignementServicePrevisionnelCourant();
  } else {
    WinServicePrev::DesalignerServicePrevisionnelCourant();
  }
}

// Brings the father up to date when a son goes. The son's record must still be readable, since it
// holds the father's number. A service that names itself, or whose father is gone, changes
// nothing.
void ApresLiensSupprimes(std::uint32_t numero) {
  if (!Unite().AllerA(numero) || Courant().EstPere) return;
  const std::uint32_t pere = Courant().NumeroServicePere;
  if (pere == numero || !Unite().Existe(pere)) return;
  TGardePosition garde(Unite());
  // The link is removed before the sons are counted below, otherwise the son being deleted would
  // still be included.
  if (Fils::AllerALaRelationServicesPrevisionnels(pere, numero))
    Fils::SupprimerRelationServicesPrevisionnelsCourante(false);
  if (!Unite().AllerA(pere)) return;
  if (Courant().NombreDeFils > 0) --Courant().NombreDeFils;
  // The number of groups follows the sons only for a father with split minutes. Both counts stop
  // at 0.
  if (Courant().NombreDeGroupes > 0 && Courant().DureeDedoublee != 0) --Courant().NombreDeGroupes;
  Reecrire(false);
  // A father with sons leaves the teaching time to them; when the last one goes it needs a course
  // again. With two sons, deleting the first leaves a count of 1 and no course is made; deleting
  // the second gives 0 and the course is created.
  if (Fils::NombreDeServicesFils(pere) == 0)
    WinCoursPrevisionnel::CreerCoursPrevisionnelDuService(pere, 0);
}

// A service switched on or off: a father takes its sons along and leaves
// its alignment; a son switched off leaves its alignment.
void ApresDesactive() {
  // The number is kept because the course, alignment and son functions below may all move the
  // current service, and the caller expects to find it again at the end.
  const std::uint32_t n = Unite().NumeroCourant();
  const bool desactive = Courant().Desactive;
  if (Courant().EstPere) {
    // A father switched on gets a course only if it has none, has no sons to carry the time, and
    // has minutes to place.
    if (!desactive && !WinCoursPrevisionnel::AllerAuCoursPrevisionnelDuService(n) &&
        Fils::NombreDeServicesFils(n) == 0 && DureeTotaleServicePrevisionnelCourant() > 0)
      WinCoursPrevisionnel::CreerCoursPrevisionnelDuService(n, 0);
    Unite().AllerA(n);
    RetirerAlignementServicePrevisionnelCourant();
    // The change made on each son comes back through this same function, which then takes the
    // son's branch. The lambda answers false so that the walk goes on to the next son.
    Fils::ParcourirServicesFils(
        n, [desactive] { return ModifierDesactiveServicePrevisionnelCourant(desactive), false; },
        false);
  } else if (desactive) {
    // The first call handles the teachers and the course as well. The second returns at once if
    // the alignment subject is already cleared, and otherwise takes apart whatever alignment is
    // left.
    WinServicePrev::DesalignerServicePrevisionnelCourant();
    if (Unite().AllerA(n)) RetirerAlignementServicePrevisionnelCourant();
  }
  Unite().AllerA(n);
}

bool VerifierAutres(bool corriger, bool signaler) {
  auto& u = Unite();
  // The teacher: none is allowed, and a wrong one becomes none.
  if (!u.VerifierRegle(
          "NumeroProfesseur incorrect pour le servicePrevisionnel ", TEnsembleChamps{0},
          [] {
            return Courant().Professeur == 0 ||
                   WinProfesseur::ExisteProfesseur(Courant().Professeur);
          },
          [] { ModifierProfesseurServicePrevisionnelCourant(0); }, corriger, signaler))
    return false;
  // The number of sons, which the links tell: set right, and then correct.
  const std::uint32_t n = u.NumeroCourant();
  // The links are the reference and the stored count only a copy of them. Say the record holds 3
  // sons and two links exist: the check reports it, writes 2 when correcting, and then answers
  // true because the record is right again.
  const auto fils = static_cast<std::int32_t>(Fils::NombreDeServicesFils(n));
  if (Courant().NombreDeFils == fils) return true;
  if (signaler)
    TUniteTable::Signaler("Nombre de fils incohérent pour le servicePrevisionnel " +
                          u.DecrireCourant(TEnsembleChamps{0}, {}, 0, false, false));
  if (!corriger) return false;
  Courant().NombreDeFils = fils;
  Reecrire(false);
  return true;
}

// A father names itself once read (a son its father, when its link is read).
bool ApresLecture(TNetXi&) {
  // The father's number is not part of the current file layouts, so it has to be set again after
  // each reading. Records already naming themselves are not rewritten.
  Unite().Parcourir(0, [] {
    if (Courant().EstPere && Courant().NumeroServicePere != Unite().NumeroCourant()) {
      Courant().NumeroServicePere = Unite().NumeroCourant();
      Reecrire(false);
    }
    return false;
  });
  return true;
}

// Files before version 12 hold the total minutes where the whole-class
// minutes now are.
bool DureesAvant12(const std::uint8_t*, S& s) {
  // With 180 in the old total and 60 split minutes, 120 whole-class minutes remain. A total no
  // larger than the split minutes gives 0; the subtraction is unsigned and would otherwise wrap to
  // a huge duration. The split minutes must already be decoded when this runs.
  const std::uint32_t total = s.DureeClasse;
  s.DureeClasse = total > s.DureeDedoublee ? total - s.DureeDedoublee : 0;
  s.DureeReduite = 0;
  return true;
}

// Old-format records: the class and the teacher as places of the old
// resource section; the father and the alignment subject kept as places
// until every section is read.
bool ApresDecodageAncien(const std::uint8_t* f, S& s, std::uint32_t pere, std::uint32_t alignement,
                         std::uint32_t professeur, std::uint32_t classe) {
  // The last four parameters are byte offsets in the record, and for the alignment subject and the
  // teacher 0 means that the layout lacks the field. Files before 8.5 pass 8, 0, 0, 20: father at
  // 8, class at 20, neither of the others. The later layout passes 16, 8, 12, 28.
  const auto& classes = WinClasse::Services.ClasseDeRessourceAncienne;
  const auto& profs = WinProfesseur::Services.ProfesseurDeRessourceAncienne;
  s.Classe = classes ? classes(OctetsFichier::Lire32(f + classe)) : 0;
  // A service cannot stand without its class, so false is returned when the place leads to none. A
  // teacher not found merely leaves the service without one.
  if (s.Classe == 0) return false;
  s.Professeur = professeur && profs ? profs(OctetsFichier::Lire32(f + professeur)) : 0;
  s.NumeroServicePere = OctetsFichier::Lire32(f + pere);
  s.AlignementMatierePrevisionnel = alignement ? OctetsFichier::Lire32(f + alignement) : 0;
  return DureesAvant12(f, s);
}

TDescriptionTable Description() {
  TDescripteur<S> t(NomTable, CodeTable, "ServicePrevisionnel", "ServicePrevisionnel",
                    "le servicePrevisionnel");
  t.MotsCommandes("SERVICESPREVISIONNELS", WinTraitement::TGenreMot::Masculin);
  t.Reference(
      &S::AlignementMatierePrevisionnel, "NumeroAlignementMatiere", "ALIGNEMENTMATIEREPREVISIONNEL",
      {.PeutEtreVide = true, .Champ = ChampAlignementMatiere, .Suppression = TSuppression::Vider});
  // Left out of the general reference check because VerifierAutres has a rule of its own for the
  // teacher, which puts 0 in place of a wrong one.
  t.Reference(&S::Professeur, "NumeroProfesseur", "PROFESSEUR",
              {.PeutEtreVide = true,
               .NonVerifiee = true,
               .Champ = ChampProfesseur,
               .Suppression = TSuppression::Vider,
               .Utilisation = BitProfesseur});
  t.Reference(&S::Discipline, "NumeroDiscipline", "DISCIPLINE",
              {.PeutEtreVide = true,
               .Champ = ChampDiscipline,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = BitDiscipline});
  // The class and the subject are the two references that may not be empty, and the service is
  // deleted along with either of them. The other references are emptied or put back to their
  // default instead.
  t.Reference(&S::Classe, "NumeroClasse", "CLASSE",
              {.Suppression = TSuppression::Supprimer, .Utilisation = BitClasse});
  t.Reference(&S::Matiere, "NumeroMatiere", "MATIERE",
              {.Suppression = TSuppression::Supprimer, .Utilisation = BitMatiere});
  t.Reference(&S::Modalite, "NumeroModalite", "MODALITE",
              {.PeutEtreVide = true,
               .Champ = ChampModalite,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = WinModalite::BitServicesPrevisionnels});
  t.Reference(&S::Ponderation, "NumeroPonderation", "PONDERATION",
              {.PeutEtreVide = true,
               .Champ = ChampPonderation,
               .Suppression = TSuppression::RetablirParDefaut,
               .Utilisation = WinPonderation::BitServicesPrevisionnels});
  // The first 52 bytes are the same in both layouts that use this. From version 12 the reduced
  // minutes take offset 52, which moves the weighting from 52 to 56 and the election mode from 56
  // to 60. Moving an offset here would break the reading of both.
  const auto communs = [&t] {
    t.ChampBooleen(&S::EstPere, 4)
        .ChampBooleen(&S::Desactive, 5)
        .Champ(&S::NombreDeFils, 8)
        .Champ(&S::AlignementMatierePrevisionnel, 12)
        .Champ(&S::Professeur, 16)
        .Champ(&S::NombreDeGroupes, 20)
        .Champ(&S::Discipline, 24)
        .Champ(&S::Classe, 28)
        .Champ(&S::Matiere, 32)
        .Champ(&S::Modalite, 36)
        .Champ(&S::Effectif, 40)
        .Champ(&S::DureeClasse, 44)
        .Champ(&S::DureeDedoublee, 48);
  };
  t.Disposition(TailleFichier).Champ(&S::Ident, 0);
  communs();
  t.Champ(&S::DureeReduite, 52).Champ(&S::Ponderation, 56).Champ(&S::ModaliteDElection, 60);
  t.Disposition(TailleAvant12, AvantVersion(12)).Champ(&S::Ident, 0);
  communs();
  t.Champ(&S::Ponderation, 52).Champ(&S::ModaliteDElection, 56).ApresDecodage(&DureesAvant12);
  // Old-format files: before 8.5 with the formation at 24, from 8.5 with
  // the alignment subject and the teacher.
  t.DispositionAncienFormat(TailleAvant8_5, AvantVersion(8, 5, 0))
      .ChampBooleen(&S::EstPere, 0)
      .ChampBooleen(&S::Desactive, 1)
      .Champ(&S::NombreDeFils, 4)
      .Champ(&S::NombreDeGroupes, 12)
      .Correspondance(&S::Discipline, 16, TCopieAbsente::Vider)
      .Correspondance(&S::Matiere, 28, TCopieAbsente::Refuser)
      .Correspondance(&S::Modalite, 32, TCopieAbsente::Vider)
      .Champ(&S::Effectif, 36)
      .Champ(&S::DureeClasse, 40)
      .Champ(&S::DureeDedoublee, 44)
      .Correspondance(&S::Ponderation, 48, TCopieAbsente::Vider)
      .Champ(&S::ModaliteDElection, 52)
      .Constante(&S::AlignementMatierePrevisionnel, 0)
      .Constante(&S::Professeur, 0)
      .Constante(&S::Classe, 0)
      .ApresDecodage(
          [](const std::uint8_t* f, S& s) { return ApresDecodageAncien(f, s, 8, 0, 0, 20); });
  // Attaches to the layout described just above, so it must stay between that one and the next.
  // Only those files carry a formation at byte 24; in the following layout the same bytes hold the
  // discipline.
  t.DispositionCourante().ApresLectureArticle = &NoterFormationLue;
  // Same size as the layout before version 12 but with other offsets: the two booleans are at 0
  // and 1 and no number comes before them. The fields set to constant 0 are those the decoding
  // function fills in afterwards, where the file has them.
  t.DispositionAncienFormat(TailleAvant12, AvantVersion(10))
      .ChampBooleen(&S::EstPere, 0)
      .ChampBooleen(&S::Desactive, 1)
      .Champ(&S::NombreDeFils, 4)
      .Champ(&S::NombreDeGroupes, 20)
      .Correspondance(&S::Discipline, 24, TCopieAbsente::Vider)
      .Correspondance(&S::Matiere, 32, TCopieAbsente::Refuser)
      .Correspondance(&S::Modalite, 36, TCopieAbsente::Vider)
      .Champ(&S::Effectif, 40)
      .Champ(&S::DureeClasse, 44)
      .Champ(&S::DureeDedoublee, 48)
      .Correspondance(&S::Ponderation, 52, TCopieAbsente::Vider)
      .Champ(&S::ModaliteDElection, 56)
      .Constante(&S::AlignementMatierePrevisionnel, 0)
      .Constante(&S::Professeur, 0)
      .Constante(&S::Classe, 0)
      .ApresDecodage(
          [](const std::uint8_t* f, S& s) { return ApresDecodageAncien(f, s, 16, 8, 12, 28); });
  using Comparai::ComparaisonBooleens;
  using Comparai::ComparaisonBooleensInverses;
  using Comparai::ComparaisonCardinaux;
  // Searches fill the leading segments and leave the others, so the order of segments is a
  // contract with the walks: the fathers of a class are found by the first two, the merge uses all
  // four. The reversed comparison puts fathers before sons.
  t.Index(IndexPereClasseMatiere, false)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::Classe, ComparaisonCardinaux)
      .Segment(&S::Matiere, ComparaisonCardinaux)
      .Segment(&S::ModaliteDElection, Comparai::ComparaisonCaracteres);
  t.Index(IndexPere, false)
      .Segment(&S::NumeroServicePere, ComparaisonCardinaux)
      .Segment(&S::EstPere, ComparaisonBooleensInverses)
      .Segment(&S::Matiere, ComparaisonCardinaux);
  // Within a discipline and class, the longest whole-class duration comes first.
  t.Index(IndexDisciplineClasseDuree, false)
      .Segment(&S::Discipline, ComparaisonCardinaux)
      .Segment(&S::Classe, ComparaisonCardinaux)
      .Segment(&S::DureeClasse, Comparai::ComparaisonCardinauxInverses);
  t.Index(IndexClasseMatiere, false)
      .Segment(&S::Classe, ComparaisonCardinaux)
      .Segment(&S::Matiere, ComparaisonCardinaux);
  t.Index(IndexDisciplineClasseMatiere, false)
      .Segment(&S::Discipline, ComparaisonCardinaux)
      .Segment(&S::Classe, ComparaisonCardinaux)
      .Segment(&S::Matiere, ComparaisonCardinaux);
  // For one subject and class, services switched on come before those switched off.
  t.Index(IndexMatiereClasse, false)
      .Segment(&S::Matiere, ComparaisonCardinaux)
      .Segment(&S::Classe, ComparaisonCardinaux)
      .Segment(&S::Desactive, ComparaisonBooleens);
  t.Index(IndexAlignementMatiere, false)
      .Segment(&S::AlignementMatierePrevisionnel, ComparaisonCardinaux);
  // This is the one field whose change has an effect attached, ApresDesactive. Writing Desactive
  // straight into the buffer would leave the sons, the alignment and the course behind.
  t.Modificateur(ChampDesactive, &S::Desactive,
                 TOptionsModificateur{.Effet = &ApresDesactive, .Mot = "DESACTIVE"})
      .Modificateur(ChampAlignementMatiere, &S::AlignementMatierePrevisionnel,
                    TOptionsModificateur{.Mot = "ALIGNEMENTMATIERE"})
      .Modificateur(ChampProfesseur, &S::Professeur, TOptionsModificateur{.Mot = "PROFESSEUR"})
      .Modificateur(ChampDiscipline, &S::Discipline, {.Liste = true, .Mot = "DISCIPLINE"})
      .Modificateur(ChampModalite, &S::Modalite, TOptionsModificateur{.Mot = "MODALITE"})
      .Modificateur(ChampPonderation, &S::Ponderation, TOptionsModificateur{.Mot = "PONDERATION"});
  t.DecrireTexte(3, "EstPere", [](const S& s) { return std::string(VraiFaux(s.EstPere)); })
      .DecrireTexte(4, "Desactive", [](const S& s) { return std::string(VraiFaux(s.Desactive)); })
      .Decrire(5, "NombreDeFils", &S::NombreDeFils)
      .Decrire(6, "AlignementMatierePrevisionnel", &S::AlignementMatierePrevisionnel)
      .Decrire(7, "Professeur", &S::Professeur)
      .DecrireTexte(8, "NumeroServicePere",
                    [](const S& s) { return std::to_string(s.NumeroServicePere); })
      .Decrire(9, "NombreDeGroupes", &S::NombreDeGroupes)
      .Decrire(10, "Discipline", &S::Discipline)
      .Decrire(11, "Classe", &S::Classe)
      .Decrire(12, "Matiere", &S::Matiere)
      .Decrire(13, "Modalite", &S::Modalite)
      .Decrire(14, "Effectif", &S::Effectif)
      .Decrire(15, "DureeClasse", &S::DureeClasse)
      .Decrire(16, "DureeDedoublee", &S::DureeDedoublee)
      .Decrire(17, "DureeReduite", &S::DureeReduite)
      .Decrire(18, "Ponderation", &S::Ponderation)
      .DecrireTexte(19, "ModaliteDElection",
                    [](const S& s) { return NomModaliteElection(s.ModaliteDElection); });
  // A new record starts as a father; code that makes a son must say so before inserting it, or the
  // insertion step below makes it name itself.
  t.D.Initialiser = [](void* a) {
    S& s = *static_cast<S*>(a);
    s.EstPere = true;
    s.Ponderation = WinPonderation::NumeroPonderationParDefaut();
  };
  t.D.VerifierAutres = &VerifierAutres;
  // A service inserted as a father names itself.
  t.D.ApresInsertion = [] {
    if (Courant().EstPere && Courant().NumeroServicePere != Unite().NumeroCourant()) {
      Courant().NumeroServicePere = Unite().NumeroCourant();
      Reecrire(false);
    }
  };
  t.D.ApresLecture = &ApresLecture;
  t.D.PlacerPourFusion = &PlacerPourFusion;
  t.D.ApresFusion = &ApresFusion;
  t.D.ConvertirPourFusion = [](void* a, const TContexteFusion& contexte) {
    S& s = *static_cast<S*>(a);
    // The count refers to sons in the source base, so it starts again at 0 in the target.
    s.NombreDeFils = 0;
    // The durations must fit the target base's grid, which may differ from the source's. The
    // rounding takes a signed value by reference, hence the conversion both ways.
    for (std::uint32_t* d : {&s.DureeClasse, &s.DureeDedoublee, &s.DureeReduite}) {
      auto v = static_cast<std::int32_t>(*d);
      WinMultiBases::ArrondirDureeAuxPlaces(v, contexte.BaseCible, false);
      *d = static_cast<std::uint32_t>(v);
    }
  };
  // The order of the steps counts. Sons and alignment are dealt with first, while courses and
  // links can still be reached. Deleting the last son gives the father a course, so the father's
  // course is removed after that. The father of a deleted son is updated next, and the links
  // between services go last.
  t.Cascade(&AvantSuppression)
      .Cascade("COURSPREVISIONNEL.NumeroServicePrev")
      .Cascade("RELATIONCOURSSERVICEPREVISIONNEL.NumeroServicePrev")
      .Cascade("RELATIONSERVICEMATIEREMEF.NumeroServicePrev")
      .Cascade(&ApresLiensSupprimes)
      .Cascade("RELATIONSERVICESPREVISIONNELS.NumeroServicePere")
      .Cascade("RELATIONSERVICESPREVISIONNELS.NumeroServiceFils");
  return std::move(t).Description();
}

}  // namespace

TTableDe<TServicePrevisionnel>& Unite() {
  static TTableDe<TServicePrevisionnel> unite(Description());
  return unite;
}

// Goes through the engine's change of a field, unlike the places in this namespace that rewrite
// the buffer in place.
bool ModifierAlignementMatiereServicePrevisionnelCourant(std::uint32_t alignementMatiere) {
  return Unite().Modifier(ChampAlignementMatiere, alignementMatiere);
}

std::uint32_t DureeTotaleServicePrevisionnelCourant() {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return 0;
  return Courant().DureeClasse + Courant().DureeDedoublee + Courant().DureeReduite;
}

// The kinds are those used for sons: 0 whole class, 1 split, 2 reduced. Another value, or no
// current service, gives 0 minutes.
std::uint32_t DureeServicePrevisionnelCourant(int genre) {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return 0;
  switch (genre) {
    case 0:
      return Courant().DureeClasse;
    case 1:
      return Courant().DureeDedoublee;
    case 2:
      return Courant().DureeReduite;
    default:
      return 0;
  }
}

// Takes apart the whole alignment of the current service, subject and teacher links included,
// while the service keeps the course. DesalignerServicePrevisionnelCourant below instead spares an
// alignment that others still use.
void RetirerAlignementServicePrevisionnelCourant() {
  namespace AM = WinAlignementMatierePrevisionnel;
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return;
  const std::uint32_t n = Unite().NumeroCourant();
  const std::uint32_t sujet = Courant().AlignementMatierePrevisionnel;
  if (sujet == 0) return;
  // The alignment's course becomes the service's own.
  auto& cours = WinCoursPrevisionnel::Unite();
  // The course is taken over only when the one found belongs to the alignment and the service has
  // none of its own, which would otherwise make two. That second search may leave the position
  // elsewhere, so the alignment's course is sought again before being rewritten. This comes before
  // the deletions, while the service still reaches the course through its alignment.
  if (WinCoursPrevisionnel::AllerAuCoursPrevisionnelDuService(n) &&
      cours.Tampon()->AlignementPrevisionnel != 0 &&
      !WinCoursPrevisionnel::AllerAuCoursPrevisionnel(n, 0) &&
      WinCoursPrevisionnel::AllerAuCoursPrevisionnelDuService(n)) {
    cours.Tampon()->AlignementPrevisionnel = 0;
    cours.Tampon()->ServicePrevisionnel = n;
    Xi::Modifier(cours.Handle());
  }
  WinRelationAlignementMatiere::ParcourirProfesseursDeLAlignementMatiere(sujet, [] {
    WinRelationAlignementMatiere::SupprimerRelationAlignementMatiereCourante(false);
    return false;
  });
  // Read before the subject is deleted, as the subject is what leads to the alignment.
  const std::uint32_t alignement =
      AM::Unite().Valeur(sujet, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
  AM::SupprimerAlignementMatierePrevisionnel(sujet, false);
  if (alignement != 0)
    WinAlignementPrevisionnel::SupprimerAlignementPrevisionnel(alignement, false);
  // Deleting the subject may already have cleared the field; it is written here only if it has
  // not.
  if (Unite().AllerA(n) && Courant().AlignementMatierePrevisionnel != 0) {
    Courant().AlignementMatierePrevisionnel = 0;
    Reecrire(false);
  }
}

void DesalignerServicePrevisionnelCourant() {
  namespace AM = WinAlignementMatierePrevisionnel;
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return;
  const std::uint32_t n = Unite().NumeroCourant();
  const std::uint32_t sujet = Courant().AlignementMatierePrevisionnel;
  if (sujet == 0) return;
  // The service leaves first so that the count just below no longer includes it. With two services
  // on the subject the count is 1 and the subject stays; with one it is 0 and the subject goes,
  // then the alignment if that was its last subject. Courses and teacher links are not handled
  // here.
  ModifierAlignementMatiereServicePrevisionnelCourant(0);
  if (NombreDeServicesPrevisionnelsDeLAlignementMatiere(sujet) == 0) {
    const std::uint32_t alignement =
        AM::Unite().Valeur(sujet, &TAlignementMatierePrevisionnel::AlignementPrevisionnel);
    AM::SupprimerAlignementMatierePrevisionnel(sujet, false);
    if (alignement != 0 && AM::NombreDAlignementsMatiereDeLAlignement(alignement) == 0)
      WinAlignementPrevisionnel::SupprimerAlignementPrevisionnel(alignement, false);
  }
  Unite().AllerA(n);
}

// A father that has sons is judged by them, its own subject being ignored. `seul` tells that at
// least one subject looked at holds a single service, not that they all do: sons on subjects
// holding 2 services and 1 service give true for both answers.
bool EstAligneServicePrevisionnelCourant(bool& seul) {
  seul = false;
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return false;
  std::vector<std::uint32_t> sujets;
  if (Courant().EstPere && Fils::NombreDeServicesFils(Unite().NumeroCourant()) != 0)
    Fils::ParcourirServicesFilsDuServicePrevisionnelCourant(
        [&] {
          sujets.push_back(Courant().AlignementMatierePrevisionnel);
          return false;
        },
        false);
  else
    sujets.push_back(Courant().AlignementMatierePrevisionnel);
  bool aligne = false;
  for (const std::uint32_t sujet : sujets) {
    // A service without an alignment subject is not aligned.
    if (sujet == 0) continue;
    const std::uint32_t nombre = NombreDeServicesPrevisionnelsDeLAlignementMatiere(sujet);
    if (nombre >= 1) aligne = true;
    if (nombre == 1) seul = true;
  }
  return aligne;
}

// Given 0, this walks the services that have no alignment subject, as 0 is a key like any other
// here.
bool ParcourirServicesPrevisionnelsDeLAlignementMatiere(std::uint32_t alignementMatiere,
                                                        const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexAlignementMatiere, [&](S& r) { r.AlignementMatierePrevisionnel = alignementMatiere; },
      [&](const S& r) { return r.AlignementMatierePrevisionnel == alignementMatiere; }, action);
}

std::uint32_t NombreDeServicesPrevisionnelsDeLAlignementMatiere(std::uint32_t alignementMatiere) {
  // Without this test the count would be that of the unaligned services, which all hold 0.
  if (alignementMatiere == 0) return 0;
  return static_cast<std::uint32_t>(
      Unite()
          .NumerosDeLaCle(
              IndexAlignementMatiere,
              [&](S& r) { r.AlignementMatierePrevisionnel = alignementMatiere; },
              [&](const S& r) { return r.AlignementMatierePrevisionnel == alignementMatiere; })
          .size());
}

// Two nested walks, subjects then services. The inner answer is passed on, so an action returning
// true ends both.
bool ParcourirServicesPrevisionnelsDeLAlignement(std::uint32_t alignement,
                                                 const std::function<bool()>& action) {
  return WinAlignementMatierePrevisionnel::ParcourirAlignementsMatierePrevisionnelsDeLAlignement(
      alignement, [&] {
        return ParcourirServicesPrevisionnelsDeLAlignementMatiere(
            WinAlignementMatierePrevisionnel::Unite().NumeroCourant(), action);
      });
}

bool ParcourirServicesPrevisionnelsDuProfesseur(std::uint32_t professeur,
                                                const std::function<bool()>& action) {
  // No index starts with the teacher, so the walk goes by the field and not by a key.
  return Unite().ParcourirDe(&S::Professeur, professeur, action);
}

bool ParcourirServicesPrevisionnelsDeLaDiscipline(std::uint32_t discipline,
                                                  const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexDisciplineClasseMatiere, [&](S& r) { r.Discipline = discipline; },
      [&](const S& r) { return r.Discipline == discipline; }, action);
}

bool ParcourirServicesPrevisionnelsDeLaMatiere(std::uint32_t matiere,
                                               const std::function<bool()>& action) {
  return Unite().ParcourirLaCle(
      IndexMatiereClasse, [&](S& r) { r.Matiere = matiere; },
      [&](const S& r) { return r.Matiere == matiere; }, action);
}

bool ParcourirServicesPrevisionnelsDeLaClasse(std::uint32_t classe,
                                              const std::function<bool()>& action, bool avecFils) {
  if (!Unite().Handle()) return false;
  // Only fathers are sought by class; each son comes right after its father, through the links,
  // and only if asked for. The list is made beforehand so that the action may change or delete
  // services, and a father deleted meanwhile is skipped.
  const std::vector<std::uint32_t> peres = Unite().NumerosDeLaCle(
      IndexPereClasseMatiere,
      [&](S& r) {
        r.EstPere = true;
        r.Classe = classe;
      },
      [&](const S& r) { return r.EstPere && r.Classe == classe; });
  TGardePosition garde(Unite());
  for (const std::uint32_t p : peres) {
    if (!Unite().AllerA(p)) continue;
    if (action()) return true;
    if (avecFils && Fils::ParcourirServicesFils(p, action, false)) return true;
  }
  return false;
}

bool ParcourirServicesPrevisionnelsDuCoursPrevisionnel(std::uint32_t cours,
                                                       const std::function<bool()>& action) {
  // Works on a copy, so the current course does not move. A course belongs either to an alignment,
  // and then serves the services of all its subjects, or to a single service.
  TCoursPrevisionnel c{};
  if (!WinCoursPrevisionnel::Unite().CopierArticle(cours, &c)) return false;
  if (c.AlignementPrevisionnel != 0)
    return ParcourirServicesPrevisionnelsDeLAlignement(c.AlignementPrevisionnel, action);
  TGardePosition garde(Unite());
  return Unite().AllerA(c.ServicePrevisionnel) && action();
}

bool EstServiceDeLaClasse(std::uint32_t classe) {
  return Unite().NumeroCourant() != 0 && Courant().Classe == classe;
}

// To be called once every section is read, since a father or an alignment subject may be held in a
// section or a record that comes later.
void TerminerLectureServicesPrevisionnelsAncienFormat() {
  if (!Unite().Handle()) return;
  const bool parPlaces = UniteTable::ReferencesParPlaces();
  std::vector<std::pair<std::uint32_t, std::uint32_t>> liens;
  Unite().Parcourir(0, [&] {
    const std::uint32_t n = Unite().NumeroCourant();
    S& s = Courant();
    if (parPlaces) {
      // A father names itself already (its number, no place); a son the
      // place of its father, which stands for no other service when the
      // file does not hold it: the son then has no father.
      if (!s.EstPere && s.NumeroServicePere != 0) {
        s.NumeroServicePere = UniteTable::CopieDans(NomTable, s.NumeroServicePere, 0);
        if (s.NumeroServicePere == 0) Fils::Unite().NoterSuppressionAncienne();
      }
      // If the place leads to no alignment subject the result is 0 and the service is simply not
      // aligned.
      s.AlignementMatierePrevisionnel = UniteTable::CopieDans(
          WinAlignementMatierePrevisionnel::NomTable, s.AlignementMatierePrevisionnel, 0);
    }
    // From here on, naming itself means having no father. A son whose father place leads to
    // service 40 goes into the list as the pair 40 and its own number; one whose father was not
    // found names itself and gets no link.
    if (s.NumeroServicePere == 0) s.NumeroServicePere = n;
    if (s.NumeroServicePere != n) liens.emplace_back(s.NumeroServicePere, n);
    Reecrire(false);
    return false;
  });
  auto& relations = Fils::Unite();
  for (const auto& [pere, fils] : liens) {
    // Links are made after the walk, and only to a father that is present.
    if (!Unite().Existe(pere)) continue;
    relations.Initialiser(relations.Tampon());
    relations.Tampon()->NumeroServicePere = pere;
    relations.Tampon()->NumeroServiceFils = fils;
    relations.InsererCourant();
  }
}

// Must run after the formations and their relations are in place, because the noted places can be
// translated only then.
void LierServicesLusAuxFormations() {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lus;
  if (auto* lue = static_cast<TFormationLue*>(FormationsLues().Handle())) {
    for (bool ok = Xi::Premier(lue, 1); ok; ok = Xi::Suivant(lue, 1))
      lus.emplace_back(lue->Service, lue->Place);
    // The notes are dropped as soon as they are copied, even when the service table is not open,
    // so a second call links nothing.
    FormationsLues().Creer();
  }
  if (!Unite().Handle()) return;
  auto& relations = WinRelationMatiereMEF::Unite();
  for (const auto& [service, place] : lus) {
    const std::uint32_t mef = UniteTable::CopieLueApres("MEF", place, 0);
    S s{};
    if (mef == 0 || !Unite().CopierArticle(service, &s)) continue;
    // The durations are not compared: formation, subject and election mode are enough here. When
    // several relations match, the first in the index's order is taken; when none does, the
    // service stays without a link.
    const std::vector<std::uint32_t> candidates = relations.NumerosDeLaCle(
        WinRelationMatiereMEF::IndexMEFMatiereModalite,
        [&](TRelationMatiereMEF& r) {
          r.MEF = mef;
          r.Matiere = s.Matiere;
          r.ModaliteDElection = s.ModaliteDElection;
        },
        [&](const TRelationMatiereMEF& r) {
          return r.MEF == mef && r.Matiere == s.Matiere &&
                 r.ModaliteDElection == s.ModaliteDElection;
        });
    if (!candidates.empty())
      WinRelationServiceMatiereMEF::CreerRelationServiceMatiereMEF(service, candidates.front());
  }
}

// Both the service and the relation must be current. The durations compared are the
// establishment's and must match exactly, and a relation switched off never fits. The weighting is
// not compared, unlike in the similar test of WinServicePrev.
bool EstRelationMatiereMEFCompatibleAvecServicePrevisionnelCourant() {
  const auto& relations = WinRelationMatiereMEF::Unite();
  if (!Unite().Handle() || Unite().NumeroCourant() == 0 || relations.NumeroCourant() == 0)
    return false;
  const TRelationMatiereMEF& r = *relations.Tampon();
  const S& s = Courant();
  return r.Matiere == s.Matiere && r.ModaliteDElection == s.ModaliteDElection &&
         r.DureeClasseEtablissement == s.DureeClasse &&
         r.DureeDedoubleeEtablissement == s.DureeDedoublee &&
         r.DureeReduiteEtablissement == s.DureeReduite && !r.Desactivee;
}

namespace {

namespace RSM = WinRelationServiceMatiereMEF;

std::vector<std::uint32_t> MEFDeLaClasse(std::uint32_t classe) {
  std::vector<std::uint32_t> mefs;
  WinRelationClasseMEF::ParcourirMEFDeLaClasse(classe, [&] {
    mefs.push_back(WinMEF::Unite().NumeroCourant());
    return false;
  });
  // LiensIncorrects searches this list by halves, which needs it sorted.
  std::sort(mefs.begin(), mefs.end());
  return mefs;
}

// The links of the current service to relations it cannot stand for (not
// compatible, or of a formation its class does not have); `liens` counts
// every link.
std::vector<std::uint32_t> LiensIncorrects(const std::vector<std::uint32_t>& mefs,
                                           std::size_t& liens) {
  // The count is given back as well because an empty result has two meanings: good links
  // throughout, or no link at all.
  std::vector<std::uint32_t> mauvais;
  liens = 0;
  RSM::ParcourirRelationsMatiereMEFDuServiceCourant([&] {
    ++liens;
    const std::uint32_t mef = WinRelationMatiereMEF::Unite().Tampon()->MEF;
    if (!EstRelationMatiereMEFCompatibleAvecServicePrevisionnelCourant() ||
        !std::binary_search(mefs.begin(), mefs.end(), mef))
      mauvais.push_back(RSM::Unite().NumeroCourant());
    return false;
  });
  return mauvais;
}

// A relation already stood for by a service of that class.
bool RelationPriseDansLaClasse(std::uint32_t relation, std::uint32_t classe) {
  return RSM::ParcourirServicesDeLaRelationMatiereMEF(
      relation, [classe] { return EstServiceDeLaClasse(classe); });
}

// The service linked, for each formation of its class, to the compatible
// relation of that formation that no service of the class stands for yet.
bool LierAuxRelationsDesMEF(std::uint32_t service, const std::vector<std::uint32_t>& mefs) {
  auto& relations = WinRelationMatiereMEF::Unite();
  bool lie = false;
  // At most one relation is linked for each formation. If relations 3 and 8 both fit and another
  // service of the class stands for 3, the service gets 8; if both are taken, it gets none for
  // that formation.
  for (const std::uint32_t mef : mefs) {
    std::vector<std::uint32_t> compatibles;
    {
      TGardePosition garde(relations);
      relations.Parcourir(0, [&] {
        if (relations.Tampon()->MEF == mef && Unite().AllerA(service) &&
            EstRelationMatiereMEFCompatibleAvecServicePrevisionnelCourant())
          compatibles.push_back(relations.NumeroCourant());
        return false;
      });
    }
    for (const std::uint32_t r : compatibles)
      if (!RelationPriseDansLaClasse(r, Courant().Classe)) {
        // The creation comes first in the expression so that it still runs once an earlier
        // formation has been linked.
        lie = RSM::CreerRelationServiceMatiereMEF(service, r) || lie;
        break;
      }
    Unite().AllerA(service);
  }
  return lie;
}

}  // namespace

// Answers true only when nothing was wrong. Even after a successful correction it answers false,
// unlike VerifierAutres, so a second run is needed to hear that the services are right. Sons are
// not checked here and pass straight away.
bool VerifierRelationsMatiereMEFServicePrevisionnelCourant(bool corriger, bool signaler) {
  if (!Unite().Handle() || Unite().NumeroCourant() == 0) return false;
  if (!Courant().EstPere) return true;
  const std::uint32_t n = Unite().NumeroCourant();
  const std::vector<std::uint32_t> mefs = MEFDeLaClasse(Courant().Classe);
  std::size_t liens = 0;
  std::vector<std::uint32_t> mauvais = LiensIncorrects(mefs, liens);
  if (liens > 0 && mauvais.empty()) return true;
  const auto description = [] {
    return Unite().DecrireCourant(TEnsembleChamps{0}, {}, 0, false, false);
  };
  if (signaler)
    TUniteTable::Signaler(
        "Aucune Relation Matiere MEF compatible et activé pour le Service Previsionnel " +
        description());
  if (!corriger) return false;
  for (const std::uint32_t l : mauvais) RSM::SupprimerRelationServiceMatiereMEF(l, false);
  Unite().AllerA(n);
  bool reste = RSM::ParcourirRelationsMatiereMEFDuServiceCourant([] { return true; });
  // New relations are sought only when no good link is left; one that remains is enough to keep
  // the service.
  if (!reste) reste = !mefs.empty() && LierAuxRelationsDesMEF(n, mefs);
  Unite().AllerA(n);
  if (reste) {
    // Checked again after the changes, because a link still standing does not by itself prove that
    // the service is now right.
    mauvais = LiensIncorrects(mefs, liens);
    if (liens > 0 && mauvais.empty()) return false;
  }
  if (signaler)
    TUniteTable::Signaler("Correction impossible pour le servicePrevisionnel " + description());
  // Last resort: the service stands for no relation of its class's formations, so it is deleted,
  // and its sons with it.
  SupprimerServicePrevisionnelCourant(false);
  return false;
}

bool VerifierRelationsMatiereMEFServicesPrevisionnels(bool corriger, bool signaler) {
  bool correct = true;
  // Numbers are listed first because a correction may delete services. One that has gone since is
  // passed over by the move below.
  std::vector<std::uint32_t> services;
  Unite().Parcourir(0, [&] {
    services.push_back(Unite().NumeroCourant());
    return false;
  });
  // The check stands before `&& correct`, so a failure does not keep the later services from being
  // checked and corrected.
  for (const std::uint32_t s : services)
    if (Unite().AllerA(s))
      correct =
          VerifierRelationsMatiereMEFServicePrevisionnelCourant(corriger, signaler) && correct;
  return correct;
}

void Initialiser() {
  Unite().Reinitialiser();
  // The store of formations read is registered along with the table, as it belongs to the base
  // being read; Finaliser releases both.
  FormationsLues().Inscrire();
}

void Finaliser() {
  Unite().LibererStocks();
  FormationsLues().Liberer();
}

}  // namespace zem::WinServicePrevisionnel
