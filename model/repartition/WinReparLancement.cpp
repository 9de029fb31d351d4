// The run of a distribution of courses by mode: the courses to treat, the
// shares each teacher link takes of the classes and parts of its course,
// the partitions and parts reused or made to carry them, the child courses
// made, the report, and the undo of the last run that keeps its parents.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/repartition/WinRepar.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinCompactageCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinPrecision.h"
#include "model/relations/WinRelationCours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/Xi.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinRepar {

namespace {

namespace L = WinRelationCoursRessource;
using Traduction::Traduire;
using TSemaines = TypeDomaineHebdomadaire;

// The buffer follows the table's current course, so a move to another course changes what it
// shows. Code that needs the old values after a move takes a copy first, and a change made here is
// stored through EcrireCoursCourant.
TCours& Cours() { return *WinCours::Unite().Tampon(); }

// What one teacher link of a course takes of one class or part.
struct TPart {
  std::string NomPartition;  // 6 characters
  std::string SecondNom;     // the partition name as first recorded
  // Stays 0 for a course that has teachers but neither class nor part; the generation of
  // partitions passes over such shares.
  std::uint32_t Classe = 0;
  std::uint32_t Professeur = 0;  // 0: a course without teacher
  std::uint32_t RangLien = 0;
  std::uint32_t Professeurs = 0;
  std::uint32_t Cours = 0;
  // 0 until a partition is found or made. RegleP keeps it equal among shares of the same names and
  // class.
  std::uint32_t Partition = 0;
  // Once non-zero the share is settled: the generation steps pass over it, and the child made for
  // it takes this part instead of the class.
  std::uint32_t Partie = 0;
  std::string NomGroupe;
  // PartsDuFils picks the shares of a child by this number, and 0 stands for the shares of a
  // course without teacher.
  std::uint32_t Lien = 0;  // the teacher link
};

// The state of the run under way, and what the last run of kind 0 to 2
// leaves for its undo.
struct TRun {
  bool SurSelection = false;
  bool AvecPatience = false;
  // Set when the user stops the run, and also when there is nothing to treat. Once set it holds
  // until the next run starts.
  bool Annule = false;
  // The gathering of the precisions window: precisions completed, not
  // reported (those courses in Completes).
  bool CompleterPrecisions = false;
  std::vector<std::uint32_t> Completes;
  // ATraiter is the work list: a course leaves it when it is split, found impossible to split, or
  // moved to NonRepartis, and a course that has left it is not split again in this run. Ajouter
  // fills these lists, so they stay sorted by course number and without duplicates.
  std::vector<std::uint32_t> Selection, ATraiter, Resultats, SansMode, SansPrecisions, NonRepartis,
      Traites;
  std::vector<TPart> Parts;
  // What the undo consumes. The first two are copied from Traites and Resultats at the end of a
  // run of kind 0 to 2; the three others are filled while the run creates its objects, so that an
  // interrupted run can be taken back too.
  std::vector<std::uint32_t> TraitesAnnul, ResultatsAnnul, PartitionsCreees, PartiesCreees,
      GroupesCrees;
};
// One state serves the whole module. A run started inside another context, as for a preview, would
// overwrite the undo lists, which is why ApercuDeLaCopie and ListerCoursARepartir copy the whole
// structure and put it back.
TRun& Run() {
  static TRun run;
  return run;
}

// A linear search, so it also works on the lists filled by push_back, which are in creation order.
bool Contient(const std::vector<std::uint32_t>& v, std::uint32_t n) {
  return std::find(v.begin(), v.end(), n) != v.end();
}
// Sorted insertion without duplicates: adding 5 to {3, 8} gives {3, 5, 8}, and adding 8 again
// changes nothing. The list must already be sorted, since upper_bound relies on it.
void Ajouter(std::vector<std::uint32_t>& v, std::uint32_t n) {
  if (!Contient(v, n)) v.insert(std::upper_bound(v.begin(), v.end(), n), n);
}
// The result tells whether the number was there. GenererCoursCourant and NePasRepartir use it to
// test and take a course off the work list in one step.
bool Retirer(std::vector<std::uint32_t>& v, std::uint32_t n) {
  const auto i = std::find(v.begin(), v.end(), n);
  if (i == v.end()) return false;
  v.erase(i);
  return true;
}

// Cuts first and trims after, so that a cut falling just behind a word leaves no trailing space:
// "MATH PHYS" cut at 5 gives "MATH ", then "MATH". Trailing spaces also go when nothing was cut,
// which keeps names comparable.
std::string Couper(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The code of a subject, or its label when it has none.
std::string NomDeMatiere(std::uint32_t matiere, std::size_t n) {
  TMatiere m{};
  // An unknown subject gives an empty name, and two such courses then compare as having the same
  // partition name.
  if (!WinMatiere::Unite().CopierArticle(matiere, &m)) return {};
  const std::string code(m.Code.vue());
  return Couper(code.empty() ? std::string(m.Libelle.vue()) : code, n);
}

// Runs of the other kinds also create partitions and parts, but do not record them, so the undo
// leaves those in place.
bool RecordUndo() { return GenreRun <= 2; }

// The teacher links of the current course over the year in link order.
std::vector<std::uint32_t> LiensProfesseurs(std::uint32_t cours) {
  return L::RelationsDuCours(cours, L::Professeur);
}

// Starts from a zeroed record, so that a field which was not read shows as 0 or empty.
TRelationCoursRessource LienNumero(std::uint32_t n) {
  TRelationCoursRessource l{};
  L::Unite().CopierArticle(n, &l);
  return l;
}

// The teachers of the course whose links carry no precision for the
// resource.
std::uint32_t ProfesseursRestants(std::uint32_t cours, std::uint8_t genre, std::uint32_t r) {
  // For groups, classes and parts a precision on a teacher link means that this teacher does not
  // take the resource: EnregistrerPart records no share for it. With three teachers and two
  // precisions, one teacher remains. Rooms work the other way round, as SallesDuFils shows.
  std::uint32_t n = 0;
  for (std::uint32_t lien : LiensProfesseurs(cours))
    if (!WinPrecision::ExistePrecision(lien, genre, r)) ++n;
  return n;
}

// Rule P: the share and its like (same names and class) take the partition.
void RegleP(std::size_t i, std::uint32_t partition) {
  std::vector<TPart>& parts = Run().Parts;
  if (parts[i].Partition == partition) return;
  const TPart s = parts[i];
  // The change reaches shares of other courses as well: when one share of a subject in a class
  // gets a partition, the other courses of that subject in the class follow. Blocks keep a single
  // partition this way.
  for (TPart& p : parts)
    if (p.NomPartition == s.NomPartition && p.SecondNom == s.SecondNom && p.Classe == s.Classe)
      p.Partition = partition;
}

// Rule Q: the share takes the part, unless a share of its course has it.
void RegleQ(std::size_t i, std::uint32_t partie) {
  std::vector<TPart>& parts = Run().Parts;
  // Callers test that the share has no part before they come here, since this rule itself would
  // replace one part by another.
  if (parts[i].Partie == partie || !WinPartieDeClasse::ExistePartieDeClasse(partie)) return;
  // Two shares of one course on the same part would send the same students to two of its children,
  // so the request is dropped silently and the share keeps what it had.
  for (const TPart& p : parts)
    if (p.Cours == parts[i].Cours && p.Partie == partie) return;
  // A part belongs to one partition, so the share must end up in that partition. Going through
  // RegleP moves its like along with it and keeps the block consistent.
  const std::uint32_t partition =
      WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Partition);
  if (partition != parts[i].Partition) RegleP(i, partition);
  parts[i].Partie = partie;
}

// A part name unique in its partition: the base name (14 characters),
// followed by 1, 2 ... (the bare name first when no number is asked).
std::string NomPartieUnique(std::string base, std::uint32_t partition, bool numero) {
  // Leaves room for the number: 14 characters and up to three digits make 17 at most.
  base = Couper(base, 14);
  if (!numero && !WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, base)) return base;
  // With a number asked, base "P" gives "P1", then "P2" if "P1" is taken. Without one, "P" itself
  // was tried above and the numbers serve only when it is taken.
  for (int n = 1; n < 1000; ++n) {
    const std::string nom = base + std::to_string(n);
    if (!WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, nom)) return nom;
  }
  // The 999 numbers are taken: the empty name makes CreerPartie give up and return 0.
  return {};
}

// Returns 0 when no free name is found or the creation is refused; callers must then find another
// partition or leave the courses whole. On success the new record is the current one, which is how
// its number is obtained.
std::uint32_t CreerPartition(const std::string& nom, std::uint32_t classe) {
  const std::string unique = NomPartitionUnique(nom, classe);
  if (unique.empty() || !WinPartition::CreerPartition(unique, classe, true)) return 0;
  const std::uint32_t p = WinPartition::Unite().NumeroCourant();
  if (RecordUndo()) Run().PartitionsCreees.push_back(p);
  return p;
}

// Follows the same contract as CreerPartition: 0 on refusal, and a part that is made is recorded
// at once when the kind of run can be undone.
std::uint32_t CreerPartie(const std::string& base, bool numero, std::uint32_t classe,
                          std::uint32_t partition) {
  const std::string nom = NomPartieUnique(base, partition, numero);
  if (nom.empty() || !WinPartieDeClasse::CreerPartieDeClasse(nom, classe, partition, false))
    return 0;
  const std::uint32_t p = WinPartieDeClasse::Unite().NumeroCourant();
  if (RecordUndo()) Run().PartiesCreees.push_back(p);
  return p;
}

// The course cannot be split as asked: it stays whole and is reported.
void NePasRepartir(std::uint32_t cours) {
  // Acts only on a course still waiting. A second call for the same course, or a call for one
  // already split, adds nothing to the report.
  if (Retirer(Run().ATraiter, cours)) Ajouter(Run().NonRepartis, cours);
}

// The partition of the subject for the current class link of a course of
// one teacher and one class in modes 6 and 7: reused when the class has it
// with two parts, else made with two parts.
std::uint32_t PartitionPourMatiere(std::uint32_t cours, std::uint32_t classe) {
  // The lookup uses 12 characters of the subject, where shares compare on 6. A new partition made
  // below goes through NomPartitionUnique, so a class whose partition of that name has one or
  // three parts can get a second one beside it.
  const std::string nom = NomDeMatiere(WinCours::Unite().Valeur(cours, &TCours::Matiere), 12);
  if (WinPartition::AllerALaPartitionDeNom(classe, nom)) {
    const std::uint32_t p = WinPartition::Unite().NumeroCourant();
    std::uint32_t n = 0;
    // The callback returns false to go on to the next part; the visit is there to count them.
    WinPartieDeClasse::ParcourirPartiesDeLaPartition(p, [&] {
      ++n;
      return false;
    });
    // These modes divide the class between two children of the same teacher, so a partition with
    // another number of parts cannot be reused.
    if (n == 2) return p;
  }
  const std::uint32_t p = CreerPartition(nom, classe);
  if (p == 0) return 0;
  // If either part is refused the result is 0 and the caller reports the course. In runs of kind 0
  // to 2, what was already made is in the undo lists.
  for (int i = 0; i < 2; ++i)
    if (CreerPartie(NomPartieGeneree(classe), true, classe, p) == 0) return 0;
  return p;
}

void EnregistrerPart(std::uint32_t cours, std::uint32_t lien, std::uint32_t professeurs,
                     std::uint8_t genre, std::uint32_t ressource, std::uint32_t partitionMatiere) {
  TRelationCoursRessource l{};
  if (lien != 0) l = LienNumero(lien);
  // A precision withdraws the resource from this teacher, so he gets no share of it and his child
  // will not hold it.
  if (lien != 0 && ressource != 0 && WinPrecision::ExistePrecision(lien, genre, ressource)) return;
  TPart s;
  s.Professeur = lien != 0 ? l.Ressource : 0;
  s.RangLien = lien != 0 ? L::RangRelation(lien, WinPeriode::AnneeComplete) : 0;
  s.Professeurs = professeurs;
  s.Cours = cours;
  s.NomGroupe = std::string(l.NomGroupe.vue());
  s.Lien = lien;
  const std::uint32_t matiere = WinCours::Unite().Valeur(cours, &TCours::Matiere);
  // In this case the class is shared out beforehand: one share per part, with partition and part
  // already set. A partition of two parts gives the single teacher two shares, which PartsDuFils
  // can hand to two children by rank.
  if (partitionMatiere != 0) {
    s.NomPartition = s.SecondNom =
        Couper(WinPartition::Unite().Valeur(partitionMatiere, &TPartition::Nom), 6);
    s.Classe = ressource;
    s.Partition = partitionMatiere;
    WinPartieDeClasse::ParcourirPartiesDeLaPartition(partitionMatiere, [&] {
      TPart p = s;
      p.Partie = WinPartieDeClasse::Unite().NumeroCourant();
      Run().Parts.push_back(p);
      return false;
    });
    return;
  }
  // The subject names the partition by default, so courses of one subject in one class fall into
  // the same block when partitions are reused or generated.
  s.NomPartition = s.SecondNom = NomDeMatiere(matiere, 6);
  // A part already says which class and partition it belongs to. The share is settled from the
  // start, and the name of its real partition replaces that of the subject.
  if (genre == L::PartieDeClasse) {
    const TPartieDeClasse partie = [&] {
      TPartieDeClasse p{};
      WinPartieDeClasse::Unite().CopierArticle(ressource, &p);
      return p;
    }();
    s.Partie = ressource;
    s.Partition = partie.Partition;
    s.Classe = partie.Classe;
    s.NomPartition = s.SecondNom =
        Couper(WinPartition::Unite().Valeur(partie.Partition, &TPartition::Nom), 6);
  } else if (genre == L::Classe) {
    // The class is not divided yet. An existing partition of the subject is noted, but the part
    // stays 0 for the later steps to choose. A subject without code labelled MATHEMATIQUES is
    // looked up as MATHEMATIQUE, while the share carries MATHEM.
    s.Classe = ressource;
    if (WinPartition::AllerALaPartitionDeNom(ressource, NomDeMatiere(matiere, 12)))
      s.Partition = WinPartition::Unite().NumeroCourant();
  }
  Run().Parts.push_back(s);
}

// Turns the links of one course into shares, for courses to treat and for those merely read alike.
// Simple cases are split here straight away; the others wait until the shares of the whole
// collection are known, because their partitions depend on the other courses.
void AnalyserCours(std::uint32_t cours) {
  const std::vector<std::uint32_t> profs = LiensProfesseurs(cours);
  // Runs of kinds 2 and 4 skip the partition steps in Etapes, so classes yield no share here and k
  // counts as 0 in the tests below.
  const std::vector<std::uint32_t> classes =
      (GenreRun == 2 || GenreRun == 4) ? std::vector<std::uint32_t>{}
                                       : L::RelationsDuCours(cours, L::Classe);
  const std::vector<std::uint32_t> parties = L::RelationsDuCours(cours, L::PartieDeClasse);
  const std::size_t t = profs.size(), k = classes.size(), c = parties.size();
  const std::size_t g = L::RelationsDuCours(cours, L::Groupe).size();
  const std::uint8_t m = WinCours::Unite().Valeur(cours, &TCours::ModeRepartition);
  // A mode counts whether it is the course's own or the one forced for the run.
  const auto est = [&](std::uint8_t x) { return m == x || ModeForce == x; };
  // Crosses one teacher link with the course's classes and parts. Called for two links on a course
  // of three classes, it records up to six shares, less those withdrawn by precisions.
  const auto toutes = [&](std::uint32_t lien, std::uint32_t n, bool matiere) {
    for (std::uint32_t cl : classes) {
      const std::uint32_t classe = LienNumero(cl).Ressource;
      std::uint32_t partition = 0;
      if (matiere) {
        partition = PartitionPourMatiere(cours, classe);
        // The course leaves the work list, but its share is still recorded with partition 0, since
        // other courses may compare with it.
        if (partition == 0) NePasRepartir(cours);
      }
      EnregistrerPart(cours, lien, n, L::Classe, classe, partition);
    }
    for (std::uint32_t pa : parties)
      EnregistrerPart(cours, lien, n, L::PartieDeClasse, LienNumero(pa).Ressource, 0);
  };
  // GenererCoursCourant works on the current course, and reading links and partitions may have
  // moved the table, hence the move back first.
  const auto generer = [&](bool verifier) {
    if (WinCours::AllerAuCours(cours)) GenererCoursCourant(verifier);
  };
  if (t <= 1 && (k <= 1 || g > 0)) {
    if (t == 1) {
      // The test on ATraiter matters because courses that are only read also come through here,
      // and no partition may be created for them.
      const bool matiere = k == 1 && c == 0 && (est(ModeQUnProf) || est(ModeAUnProf)) &&
                           GenreRun != 2 && GenreRun != 4 && Contient(Run().ATraiter, cours);
      toutes(profs[0], 1, matiere);
      // Without a group name nothing ties this course to others, so it can be split now, after a
      // check of its mode. That also removes its shares. With a group name it waits, because the
      // students may be shared with other courses.
      if (LienNumero(profs[0]).NomGroupe.empty()) generer(true);
    } else {
      toutes(0, 0, false);
      generer(true);
    }
  } else if (t != 0 || k != 0 || c != 0) {
    // Several classes but no teacher: there is nothing to divide between teachers, so the course
    // is handled at once.
    if (t == 0) {
      toutes(0, 0, false);
      generer(true);
    } else if (k != 0 || c != 0) {
      for (std::uint32_t lien : profs) toutes(lien, static_cast<std::uint32_t>(t), false);
    } else {
      // Teachers without class or part: each link gets one share with class 0, which keeps the
      // link known to PartsDuFils. At least two teachers are present in this branch, since the
      // first test took the courses with one teacher and no class.
      for (std::uint32_t lien : profs)
        EnregistrerPart(cours, lien, static_cast<std::uint32_t>(t), L::Classe, 0, 0);
      generer(t == 1);
    }
  }
}

// The shares that carry a group name, by group name, class and course,
// equal keys in record order.
std::vector<std::size_t> PartsParNomGroupe() {
  // Returns positions in Parts, not copies. They hold as long as no share is added or removed;
  // RegleP and RegleQ respect that, since they change neither the size of the list nor the fields
  // of the sort key.
  const std::vector<TPart>& parts = Run().Parts;
  std::vector<std::size_t> ordre;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!parts[i].NomGroupe.empty()) ordre.push_back(i);
  // Stability keeps shares of the same name, class and course in link order, so the choice of
  // parts does not vary from one run to the next.
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    return std::tie(parts[a].NomGroupe, parts[a].Classe, parts[a].Cours) <
           std::tie(parts[b].NomGroupe, parts[b].Classe, parts[b].Cours);
  });
  return ordre;
}

bool MemeNomGroupeEtClasse(const TPart& a, const TPart& b) {
  return a.NomGroupe == b.NomGroupe && a.Classe == b.Classe;
}

// A gauge moved once per share visited, when there is a window.
void Avancer(TProgressionRepartition* f, int jauge) {
  if (f) f->Avancer(jauge);
}

// The shares of one group name in one class are the students of one group:
// what earlier runs made for them is reused when they agree on it. Shares
// of such a block pointing at two partitions agree on nothing: their
// courses start again from no partition and no part.
void AnalyserPartitionsParNomGroupe(TProgressionRepartition* f) {
  std::vector<TPart>& parts = Run().Parts;
  const std::vector<std::size_t> ordre = PartsParNomGroupe();
  std::vector<std::uint32_t> reinitialises;
  // The list is sorted by name and class, so a block is a run of neighbours. The positions from
  // debut up to, but not including, fin form one block.
  for (std::size_t debut = 0; debut < ordre.size();) {
    std::size_t fin = debut;
    while (fin < ordre.size() && MemeNomGroupeEtClasse(parts[ordre[fin]], parts[ordre[debut]])) ++fin;
    std::vector<std::size_t> bloc;
    std::vector<std::uint32_t> partitions, cours;
    for (std::size_t i = debut; i < fin; ++i) {
      Avancer(f, JaugeAnalysePartitions);
      const TPart& p = parts[ordre[i]];
      // A course reset by an earlier block takes no further part in the matching, otherwise a
      // later block could give it back a partition from the disagreement.
      if (Contient(reinitialises, p.Cours)) continue;
      bloc.push_back(ordre[i]);
      if (p.Partition != 0) Ajouter(partitions, p.Partition);
      Ajouter(cours, p.Cours);
    }
    debut = fin;
    // With partitions 12 and 15 in the same block no choice is made. The reset covers the shares
    // of these courses in their other classes too, and the generation step starts from nothing for
    // them.
    if (partitions.size() > 1) {
      for (std::uint32_t c : cours) {
        for (TPart& p : parts)
          if (p.Cours == c) p.Partition = p.Partie = 0;
        Ajouter(reinitialises, c);
      }
      continue;
    }
    // The one partition known to the block is extended to its shares that had none.
    if (partitions.size() == 1)
      for (std::size_t j : bloc) RegleP(j, partitions.front());
    std::vector<std::uint32_t> donnees;
    // Offers a part to the shares of the block still without one. RegleQ turns down a share whose
    // course already holds that part, so a course with two such shares takes it once.
    const auto donner = [&](std::uint32_t partie) {
      for (std::size_t j : bloc)
        if (parts[j].Partie == 0) RegleQ(j, partie);
      donnees.push_back(partie);
    };
    for (std::uint32_t c : cours) {
      std::vector<std::uint32_t> sesPartitions, sesParties;
      for (std::size_t j : bloc) {
        if (parts[j].Cours != c) continue;
        if (parts[j].Partition != 0) Ajouter(sesPartitions, parts[j].Partition);
        if (parts[j].Partie != 0 && !Contient(sesParties, parts[j].Partie))
          sesParties.push_back(parts[j].Partie);
      }
      // A course that brings neither a part nor a single partition has nothing to offer the block.
      if (sesPartitions.size() != 1 && sesParties.empty()) continue;
      // A course with several parts contributes the first not yet offered, in record order. If
      // parts 7 and 9 are held and 7 was offered by an earlier course, 9 is offered now.
      if (sesParties.size() > 1) {
        for (std::uint32_t partie : sesParties)
          if (!Contient(donnees, partie)) {
            donner(partie);
            break;
          }
      } else if (sesParties.size() == 1) {
        donner(sesParties.front());
      } else {
        for (std::size_t j : bloc)
          if (parts[j].Cours == c) RegleP(j, sesPartitions.front());
      }
    }
  }
}

// The reuse of what earlier runs made: first by group name, then within a
// block of one partition name and class, a teacher whose shares already
// point at one part gives it to his shares without part.
void AnalyserPartitions(TProgressionRepartition* f) {
  std::vector<TPart>& parts = Run().Parts;
  // The gauge counts the shares twice, once per pass. The first pass visits only those with a
  // group name, so the loop after it makes up the rest: with 10 shares of which 4 are named, 4 + 6
  // + 10 = 20.
  if (f) f->Commencer(JaugeAnalysePartitions, static_cast<std::int32_t>(2 * parts.size()));
  AnalyserPartitionsParNomGroupe(f);
  for (std::size_t k = parts.size() - PartsParNomGroupe().size(); k > 0; --k)
    Avancer(f, JaugeAnalysePartitions);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Avancer(f, JaugeAnalysePartitions);
    // Without teacher or class there is nothing to match, and a share that already has its part is
    // finished.
    if (parts[i].Professeur == 0 || parts[i].Classe == 0 || parts[i].Partie != 0) continue;
    // The parts that this teacher already takes in this class under this partition name, from
    // whatever course, in ascending number. Reusing them keeps him with the same students across
    // his courses.
    std::vector<std::uint32_t> donnees;
    for (const TPart& p : parts)
      if (p.NomPartition == parts[i].NomPartition && p.Classe == parts[i].Classe &&
          p.Professeur == parts[i].Professeur && p.Partie != 0)
        Ajouter(donnees, p.Partie);
    // The lowest numbered part not already used by the course in this block is taken. If he has
    // parts 4 and 6 elsewhere and the course uses 4, this share gets 6.
    for (std::uint32_t partie : donnees) {
      bool dejaDansCours = false;
      for (const TPart& p : parts)
        if (p.Cours == parts[i].Cours && p.NomPartition == parts[i].NomPartition &&
            p.Classe == parts[i].Classe && p.Partie == partie)
          dejaDansCours = true;
      if (!dejaDansCours) {
        RegleQ(i, partie);
        break;
      }
    }
  }
}

// The students of one group name in one class, in courses to treat, get one
// part of class of their own: in the one partition they point at, else in
// a new one (named "PARTITION" when they disagree on the name). A course
// without mode that gets a new partition becomes simple, so that it is
// split onto that part.
void GenererPartitionsParNomGroupe(TProgressionRepartition* f) {
  std::vector<TPart>& parts = Run().Parts;
  for (std::size_t i : PartsParNomGroupe()) {
    Avancer(f, JaugeGenerationPartitions);
    // A copy, because the rules called below write into the list while its values are still being
    // compared.
    const TPart s = parts[i];
    // When one share of a group name has been served, its like have their part as well, so their
    // own turn ends here. Courses that were read but are not to be treated cause no creation.
    if (s.Professeur == 0 || s.Classe == 0 || s.Partie != 0 || !Contient(Run().ATraiter, s.Cours))
      continue;
    std::string nom = s.NomPartition;
    std::uint32_t rencontree = 0;
    bool conflit = false;
    std::vector<std::uint32_t> cours;
    for (const TPart& p : parts) {
      if (!MemeNomGroupeEtClasse(p, s) || p.Partie != 0 || !Contient(Run().ATraiter, p.Cours))
        continue;
      // Counts the distinct courses that share these students, which decides below whether a
      // common part is worth making.
      Ajouter(cours, p.Cours);
      if (p.Partition == 0) {
        if (p.NomPartition != s.NomPartition) nom = "PARTITION";
        continue;
      }
      if (Couper(WinPartition::Unite().Valeur(p.Partition, &TPartition::Nom), 6) != Couper(nom, 6))
        nom = "PARTITION";
      if (rencontree == 0)
        rencontree = p.Partition;
      else if (rencontree != p.Partition)
        conflit = true;
    }
    // A single course with no agreed partition has nobody to share with: it is left to the block
    // step in GenererPartitions. With two courses or more, or one undisputed partition already
    // met, the work goes on here.
    if (cours.size() <= 1 && (rencontree == 0 || conflit)) continue;
    std::uint32_t partition = rencontree;
    if (rencontree == 0 || conflit) {
      partition = CreerPartition(nom, s.Classe);
      // If the creation was refused, a partition of that name already in the class is used. Only
      // when this fails too are the courses left whole and reported.
      if (partition == 0 && WinPartition::AllerALaPartitionDeNom(s.Classe, nom))
        partition = WinPartition::Unite().NumeroCourant();
      if (partition == 0) {
        for (std::uint32_t c : cours) NePasRepartir(c);
        continue;
      }
      for (std::uint32_t c : cours)
        if (WinCours::AllerAuCours(c) && Cours().ModeRepartition == ModeAucun) {
          Cours().ModeRepartition = ModeSimple;
          WinCompactageCours::EcrireCoursCourant();
        }
      // The shares these courses have in the class move to the new partition, also those under
      // another group name, so that a course does not mix two partitions of one class.
      for (std::size_t j = 0; j < parts.size(); ++j)
        if (Contient(cours, parts[j].Cours) && parts[j].Classe == s.Classe) RegleP(j, partition);
    }
    // A part refused leaves the shares on their class.
    const std::uint32_t partie = CreerPartie(NomPartieGeneree(s.Classe), true, s.Classe, partition);
    if (partie == 0) continue;
    // The other courses of the group name receive the same part, which is what makes them the same
    // students. Inside one course RegleQ lets a single share have it.
    for (std::size_t j = 0; j < parts.size(); ++j)
      if (MemeNomGroupeEtClasse(parts[j], s) && parts[j].Partie == 0) RegleQ(j, partie);
  }
}

// What the reuse left: per block of one partition name and class, a
// partition (the one met, or a new one) and a part per teacher.
void GenererPartitions(TProgressionRepartition* f) {
  std::vector<TPart>& parts = Run().Parts;
  // Counted like the gauge of the analysis: named shares, the remainder made up, then the full
  // list once more.
  if (f) f->Commencer(JaugeGenerationPartitions, static_cast<std::int32_t>(2 * parts.size()));
  GenererPartitionsParNomGroupe(f);
  for (std::size_t k = parts.size() - PartsParNomGroupe().size(); k > 0; --k)
    Avancer(f, JaugeGenerationPartitions);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    Avancer(f, JaugeGenerationPartitions);
    const TPart s = parts[i];
    if (s.Professeur == 0 || s.Classe == 0 || s.Partie != 0 || !Contient(Run().ATraiter, s.Cours))
      continue;
    std::uint32_t partition = 0;
    std::vector<std::uint32_t> profs;
    bool modeSimple = ModeForce == ModeSimple;
    // One visit of the block collects the first partition met, the teachers who still lack a part,
    // and whether the simple mode is at work in it. The partition may come from a course that is
    // only read, while the teachers come from courses to treat.
    for (const TPart& p : parts) {
      if (p.NomPartition != s.NomPartition || p.Classe != s.Classe) continue;
      if (partition == 0 && p.Partition != 0) partition = p.Partition;
      if (p.Partie == 0 && p.Professeur != 0 && Contient(Run().ATraiter, p.Cours)) {
        Ajouter(profs, p.Professeur);
        if (WinCours::Unite().Valeur(p.Cours, &TCours::ModeRepartition) == ModeSimple)
          modeSimple = true;
      }
    }
    // A single teacher and no partition: the class need not be divided, and his child will take it
    // whole. With two teachers, or a partition already there, parts are made.
    if (profs.size() <= 1 && partition == 0) continue;
    if (partition == 0) {
      partition = CreerPartition(s.NomPartition, s.Classe);
      if (partition == 0) {
        // Without a partition none of the block's courses can be divided, so those still on the
        // work list are reported.
        for (const TPart& p : parts)
          if (p.NomPartition == s.NomPartition && p.Classe == s.Classe) NePasRepartir(p.Cours);
        continue;
      }
      for (std::size_t j = 0; j < parts.size(); ++j)
        if (parts[j].NomPartition == s.NomPartition && parts[j].Classe == s.Classe &&
            parts[j].Partie == 0)
          RegleP(j, partition);
    }
    for (std::uint32_t prof : profs) {
      // A teacher whose links in the block's courses carry one subject of
      // their own names his part after it.
      std::string nom;
      std::uint32_t matiere = 0;
      bool une = true;
      for (const TPart& p : parts)
        if (p.NomPartition == s.NomPartition && p.Classe == s.Classe && p.Professeur == prof &&
            p.Lien != 0) {
          const std::uint32_t m = LienNumero(p.Lien).Matiere;
          // A link without subject, or with the default one, neither gives a name nor contradicts
          // one.
          if (m == 0 || m == WinMatiere::NumeroMatiereParDefaut()) continue;
          if (matiere != 0 && matiere != m) une = false;
          matiere = m;
        }
      // The bare subject name is tried first here, without a number, unlike generated names. Two
      // different subjects for one teacher in the block make the name ambiguous and bring back the
      // generated one.
      if (modeSimple && une && matiere != 0) nom = NomDeMatiere(matiere, 6);
      const std::uint32_t partie = nom.empty()
                                       ? CreerPartie(NomPartieGeneree(s.Classe), true, s.Classe, partition)
                                       : CreerPartie(nom, false, s.Classe, partition);
      // The teacher keeps one part for his courses in the block. A second share in the same course
      // stays without part, because RegleQ refuses the same part twice in a course.
      for (std::size_t j = 0; j < parts.size(); ++j) {
        if (parts[j].NomPartition != s.NomPartition || parts[j].Classe != s.Classe ||
            parts[j].Professeur != prof || parts[j].Partie != 0)
          continue;
        if (partie == 0)
          NePasRepartir(parts[j].Cours);
        else
          RegleQ(j, partie);
      }
    }
  }
}

// The resources of one child: its shares' parts, or their classes.
std::vector<TPartCours> PartsDuFils(std::uint32_t cours, std::int32_t lien, std::int32_t rang,
                                    const std::vector<std::uint32_t>& profs) {
  // Returns class and part pairs, where part 0 means the whole class. The ranks count the shares
  // in recording order, so Parts must not be reordered between the analysis and the split.
  std::vector<TPartCours> r;
  if (lien < 0) return r;
  // A course without teacher recorded its shares with link 0, hence the same 0 here.
  const std::uint32_t numeroLien =
      profs.empty() ? 0 : profs[static_cast<std::size_t>(lien)];
  std::int32_t i = 0;
  for (const TPart& p : Run().Parts) {
    if (p.Cours != cours || p.Lien != numeroLien) continue;
    // A negative rank takes the link's whole set of shares. Otherwise one is taken: with two
    // shares for the parts of a class, rank 0 gives the first and rank 1 the second.
    if (rang < 0 || rang == i) r.push_back({p.Classe, p.Partie});
    ++i;
  }
  return r;
}

// The rooms a teacher link's child takes.
std::vector<std::uint32_t> SallesDuFils(std::uint32_t cours, std::uint32_t lien, bool seul,
                                        bool unProf) {
  std::vector<std::uint32_t> salles;
  bool precision = false;
  if (lien != 0)
    WinPrecision::ParcourirPrecisionsDeRelation(
        lien,
        [&](void*) {
          const TPrecision& p = *WinPrecision::Unite().Tampon();
          if (p.GenreRessource == WinPrecision::GenreSalle) {
            precision = true;
            // A precision may stand for several rooms, and a count of 0 is read as one. Room 3
            // with a count of 2 is listed twice, so that the child gets two links to it.
            for (std::int32_t n = 0; n < std::max(p.NbRessources, 1); ++n)
              salles.push_back(p.Ressource);
          }
          return false;
        },
        nullptr);
  // Without precision the room can be attributed only when there is a single teacher with a single
  // child in view; the first room link is then taken. With several teachers, or in the modes that
  // divide one teacher's class, the child gets no room.
  if (!precision && seul && !unProf) {
    const std::vector<std::uint32_t> liens = L::RelationsDuCours(cours, L::Salle);
    if (!liens.empty()) salles.push_back(LienNumero(liens.front()).Ressource);
  }
  return salles;
}

// Without the distribution's own window: the program's wait window, its
// one gauge following the step under way, whose name it shows.
class TProgressionPatience : public TProgressionRepartition {
 public:
  explicit TProgressionPatience(TFenetrePatience& f) : f_(f) {}
  void Commencer(int jauge, std::int32_t maximum) override {
    // Indexed by the gauge number, so the order of the keys must follow the values of the gauge
    // constants.
    static const char* const Cles[4] = {"FicRepa2GenerationCours", "FicRepa2AnalyseEnseignements",
                                        "FicRepa2AnalysePartitions",
                                        "FicRepa2GenerationPartitions"};
    // An unknown gauge number leaves the window as it is instead of reading outside the table.
    if (jauge < 0 || jauge > 3) return;
    f_.SetTexteInfoProgression(Traduire(Cles[jauge]));
    f_.SetValeur(0);
    f_.SetValeurMax(maximum);
  }
  void Avancer(int) override { f_.Avancer(1); }
  bool Annule() override {
    // The question is put only after an interruption was asked for. Once confirmed, the answer is
    // kept and later calls do not ask again.
    if (!annule_ && f_.EstInterrompu() &&
        VclDialogue::AfficherMessage(true, Traduire("FicRepa2ConfirmezAnnulation"), {},
                                     gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes)
      annule_ = true;
    return annule_;
  }

 private:
  TFenetrePatience& f_;
  bool annule_ = false;
};

bool Interrompu(TProgressionRepartition* f) {
  if (!f) return Run().Annule;
  // Pending messages are handled here so that a click on the cancel button is seen during a long
  // loop. The steps call this between courses, where stopping leaves no course half split.
  Noyau::TraiterMessages();
  if (!Run().Annule && f->Annule()) Run().Annule = true;
  return Run().Annule;
}

// The groups' store of the children's subjects, open for the run's steps.
struct TMatieresDesFils {
  // The store opens with the object and closes with it, so the early returns of Etapes release it
  // as well. Both services are optional.
  TMatieresDesFils() {
    if (ServicesGroupes.CreerCorrespondances) ServicesGroupes.CreerCorrespondances();
  }
  ~TMatieresDesFils() {
    if (ServicesGroupes.LibererCorrespondances) ServicesGroupes.LibererCorrespondances();
  }
  // Copying is ruled out because a second destructor would release the same store twice.
  TMatieresDesFils(const TMatieresDesFils&) = delete;
  TMatieresDesFils& operator=(const TMatieresDesFils&) = delete;
};

void Etapes(TProgressionRepartition* f) {
  TRun& run = Run();
  const TMatieresDesFils matieres;
  run.Parts.clear();
  // The courses collected, those to treat among them.
  std::vector<std::uint32_t> collectes;
  if (run.SurSelection) {
    for (std::uint32_t c : run.Selection)
      if (WinCours::ExisteCours(c)) Ajouter(collectes, c);
  } else {
    // Without a selection the teaching courses are read in full, not just those to treat: the
    // shares of courses already split show which parts exist and can be reused.
    WinCours::Unite().Parcourir(0, [&] {
      if (Cours().StatutCours == WinCours::Enseignement)
        Ajouter(collectes, WinCours::Unite().NumeroCourant());
      return false;
    });
  }
  // CoursARepartir judges the current course, hence the move. It also fills the lists of courses
  // refused for want of a mode or of precisions.
  for (std::uint32_t c : collectes)
    if (WinCours::AllerAuCours(c) && CoursARepartir()) Ajouter(run.ATraiter, c);
  // Nothing to treat ends the run as if it had been stopped, with no partition made.
  if (run.ATraiter.empty()) {
    run.Annule = true;
    return;
  }
  if (f) {
    f->Commencer(JaugeGenerationCours, static_cast<std::int32_t>(run.ATraiter.size()));
    f->Commencer(JaugeAnalyseEnseignements, static_cast<std::int32_t>(collectes.size()));
  }
  for (std::uint32_t c : collectes) {
    if (Interrompu(f)) return;
    // The analysis of an earlier course may have split and deleted it in the kinds that keep no
    // parent, so existence is tested again at each turn.
    if (WinCours::ExisteCours(c)) AnalyserCours(c);
    if (f) f->Avancer(JaugeAnalyseEnseignements);
  }
  // The reuse must be complete before anything is generated, otherwise new parts would be made
  // where old ones would do.
  if (GenreRun != 2 && GenreRun != 4) {
    if (Interrompu(f)) return;
    AnalyserPartitions(f);
    if (Interrompu(f)) return;
    GenererPartitions(f);
  }
  // A copy, because GenererCoursCourant takes courses off ATraiter while this list is being
  // followed.
  const std::vector<std::uint32_t> restes = run.ATraiter;
  if (f) f->Commencer(JaugeGenerationCours, static_cast<std::int32_t>(restes.size()));
  // The runs that change the timetable take the courses out of the grids
  // while they are split, and draw what they made once done, even after a
  // stop.
  const bool grilles = GenreRun > 2;
  if (grilles)
    for (std::uint32_t c : restes) ActualiserCoursDansGrilles(c, false);
  for (std::uint32_t c : restes) {
    // A break and not a return: the courses taken out of the grids must be drawn again below even
    // when the user stops.
    if (Interrompu(f)) break;
    if (WinCours::AllerAuCours(c)) GenererCoursCourant(false);
    if (f) f->Avancer(JaugeGenerationCours);
  }
  if (grilles) {
    // Courses that stayed whole are drawn again here; those listed among the results are drawn by
    // the next loop, so that none is drawn twice.
    for (std::uint32_t c : restes)
      if (!Contient(run.Resultats, c) && WinCours::ExisteCours(c)) ActualiserCoursDansGrilles(c, true);
    for (std::uint32_t r : run.Resultats)
      if (WinCours::ExisteCours(r)) ActualiserCoursDansGrilles(r, true);
  }
}

std::string TexteRapport() {
  // Missing precisions are reported in one sentence without a number, missing modes with their
  // count: 3 gives "3 cours n'ont pas de mode de répartition."
  const TRun& run = Run();
  const std::size_t c = run.SansPrecisions.size(), n = run.SansMode.size();
  std::string texte;
  if (c != 0)
    texte += Traduire(c == 1 ? "WinReparComplexeNonPrec" : "WinReparComplexesNonPrec") + "\n";
  if (n != 0)
    texte += std::to_string(n) + " " + Traduire(n == 1 ? "WinReparCoursNa" : "WinReparCoursNont") +
             "\n";
  return texte;
}

const Traduction::TTexte TextesRepar[] = {
    {"FicRepa2RepartitionCours", "Répartition en cours ..."},
    {"FicRepa2SimulationCours", "Simulation de la répartition ..."},
    {"FicRepa2GenerationCours", "Génération des cours"},
    {"FicRepa2AnalyseEnseignements", "Analyse des enseignements"},
    {"FicRepa2AnalysePartitions", "Analyse des partitions"},
    {"FicRepa2GenerationPartitions", "Génération des partitions"},
    {"FicRepa2Annuler", "Annuler"},
    {"FicRepa2ConfirmezAnnulation", "Voulez-vous vraiment interrompre la répartition ?"},
    {"WinReparTraitementEnCours", "Traitement en cours ..."},
    {"WinReparComplexeNonPrec", "Un cours complexe n'a pas toutes ses précisions."},
    {"WinReparComplexesNonPrec", "Des cours complexes n'ont pas toutes leurs précisions."},
    {"WinReparCoursNa", "cours n'a pas de mode de répartition."},
    {"WinReparCoursNont", "cours n'ont pas de mode de répartition."},
    {"WinReparVV", "Voulez-vous "},
    {"WinReparLe", "le "},
    {"WinReparLes", "les "},
    {"WinReparSelectionner", "sélectionner ?"},
    {"WinReparCoursNonReparti",
     "Un cours n'a pas pu être réparti : une partition ou une partie de classe n'a pas pu être "
     "créée."},
    {"WinReparCoursNonRepartis_D",
     "%d cours n'ont pas pu être répartis : une partition ou une partie de classe n'a pas pu être "
     "créée."},
};

}  // namespace

void AjouterTextesRepar() { Traduction::AjouterTextes(TextesRepar); }

void ActualiserCoursDansGrilles(std::uint32_t cours, bool afficher) {
  if (!ServicesGrilles.ActualiserCoursDansGrilles) return;
  // The grids read courses: the run's current course stays current.
  TGardePosition garde(WinCours::Unite());
  ServicesGrilles.ActualiserCoursDansGrilles(cours, afficher);
}

std::string NomPartieGeneree(std::uint32_t classe) {
  std::string nom;
  // The value sets two choices: 0 gives "P", 1 gives "G", 2 and 3 put the class name in front.
  // Class 6A with value 3 gives "6AG". Twelve characters and one letter stay within the 14 that
  // NomPartieUnique keeps, so the letter is not lost.
  if (NommageParties >= 2)
    nom = Couper(WinClasse::Unite().Valeur(classe, &TClasse::Nom), 12);
  return nom + ((NommageParties == 1 || NommageParties == 3) ? "G" : "P");
}

bool PrecisionsCompletes(bool creer) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const std::vector<std::uint32_t> profs = LiensProfesseurs(cours);
  // With one teacher at most there is no doubt about who takes what.
  if (profs.size() <= 1) return true;
  // The resources that two teachers or more would still take together.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> ouvertes;
  for (std::uint8_t genre : {L::Groupe, L::Classe, L::PartieDeClasse})
    for (std::uint32_t n : L::RelationsDuCours(cours, genre)) {
      const std::uint32_t r = LienNumero(n).Ressource;
      if (ProfesseursRestants(cours, genre, r) > 1) ouvertes.push_back({genre, r});
    }
  bool complet = true;
  // An open class does not make the course incomplete, since the run can divide it into parts. A
  // group or a part cannot be divided that way and must be settled by precisions.
  for (const auto& [genre, r] : ouvertes)
    if (genre != L::Classe) complet = false;
  for (std::uint32_t n : L::RelationsDuCours(cours, L::Salle)) {
    const std::uint32_t salle = LienNumero(n).Ressource;
    std::int32_t precisions = 0;
    for (const auto& p : WinPrecision::PrecisionsDe(cours, L::Salle, salle))
      precisions += std::max(WinPrecision::Unite().Valeur(p.Numero, &TPrecision::NbRessources), 1);
    // Rooms fail only by excess: three rooms asked by precisions for two room links are too many,
    // while one for two is accepted here. RessourceSansPrecision is stricter and wants equality.
    if (precisions > static_cast<std::int32_t>(L::NombreMaxLiensRessourceCoursCourant(
                         L::Salle, salle, WinPeriode::AnneeComplete, false)))
      complet = false;
  }
  // Reading links and precisions moved the tables, so the course is made current again on both
  // ways out.
  if (complet || !creer) {
    WinCours::AllerAuCours(cours);
    return complet;
  }
  // This writes to the base, for the open classes too, once a group, a part or a room made the
  // course incomplete. ListerCoursARepartir therefore signals a modified base after such a call.
  for (const auto& [genre, r] : ouvertes)
    for (std::uint32_t lien : profs)
      WinPrecision::CreerPrecision(lien, cours, LienNumero(lien).Ressource, r, genre);
  WinCours::AllerAuCours(cours);
  return true;
}

bool RessourceSansPrecision(std::uint8_t genre, std::uint32_t ressource, bool strict) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0 || ressource == 0) return false;
  // A course already split is judged by what its children hold, not by its precisions.
  if (Cours().Parente == WinCours::CoursPereDeFils)
    return RessourceIncompletementRepartie(genre, ressource);
  bool sans = false;
  if (genre == L::Salle) {
    std::int32_t precisions = 0;
    for (const auto& p : WinPrecision::PrecisionsDe(cours, L::Salle, ressource))
      precisions += std::max(WinPrecision::Unite().Valeur(p.Numero, &TPrecision::NbRessources), 1);
    // A difference in either direction counts: with two room links, one precision leaves a room
    // unattributed and three ask for too many.
    sans = precisions != static_cast<std::int32_t>(L::NombreMaxLiensRessourceCoursCourant(
                             L::Salle, ressource, WinPeriode::AnneeComplete, false));
  } else {
    const std::uint32_t restants = ProfesseursRestants(cours, genre, ressource);
    // A resource is at fault when no teacher is left for it. In strict mode a group or part must
    // have exactly one teacher left: with three teachers and one precision two remain, which is
    // reported. Classes are exempt because they can be divided.
    sans = restants == 0 || (strict && genre != L::Classe && restants != 1);
  }
  WinCours::AllerAuCours(cours);
  return sans;
}

bool RessourcesSansPrecision(bool strict) {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (cours == 0 || LiensProfesseurs(cours).size() < 2) return false;
  bool sans = false;
  for (const std::uint8_t genre : {L::Groupe, L::Classe, L::PartieDeClasse, L::Salle}) {
    for (const std::uint32_t n : L::RelationsDuCours(cours, genre)) {
      // RessourceSansPrecision reads the current course, so it is restored before each resource.
      WinCours::AllerAuCours(cours);
      if (RessourceSansPrecision(genre, LienNumero(n).Ressource, strict)) {
        sans = true;
        break;
      }
    }
    if (sans) break;
  }
  WinCours::AllerAuCours(cours);
  return sans;
}

bool CoursARepartir() {
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const TCours c = Cours();
  TRun& run = Run();
  // Parents and children were already split, and a personalised mode belongs to the user.
  if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursPereDeFils ||
      c.Parente == WinCours::CoursFils || c.ModeRepartition == ModePersonnalise)
    return false;
  // With a selection the list decides alone; otherwise the course must be in the current
  // extraction.
  if (run.SurSelection ? !Contient(run.Selection, cours) : !c.EstExtrait) return false;
  if (!PrecisionsCompletes(false)) {
    // Completing is tried only when the gathering asks for it and the run is not of kind 5. In the
    // remaining cases the course is reported and refused.
    if (!run.CompleterPrecisions || GenreRun == 5 || !PrecisionsCompletes(true)) {
      Ajouter(run.SansPrecisions, cours);
      return false;
    }
    Ajouter(run.Completes, cours);
  }
  TComptesCours n;
  n.Professeurs = L::NombreRessourcesDeGenreCoursCourant(L::Professeur, WinPeriode::AnneeComplete);
  n.Classes = L::NombreRessourcesDeGenreCoursCourant(L::Classe, WinPeriode::AnneeComplete);
  n.Parties = L::NombreRessourcesDeGenreCoursCourant(L::PartieDeClasse, WinPeriode::AnneeComplete);
  n.Duree = c.Duree;
  n.Periode = c.Periode;
  const TRefusRun refus = RefusRun(c.ModeRepartition, ModeForce, GenreRun, n, false);
  // Only a missing mode enters the report from here. The other refusals leave the course out
  // without a message.
  if (refus == TRefusRun::SansMode) Ajouter(run.SansMode, cours);
  WinCours::AllerAuCours(cours);
  return refus == TRefusRun::Aucune;
}

void GenererCoursCourant(bool verifierMode) {
  TRun& run = Run();
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // The guard against a double split: a course handled during the analysis, or moved to
  // NonRepartis, is no longer on the list and the call does nothing.
  if (!Retirer(run.ATraiter, cours)) return;
  // A copy, because creating and placing children moves the table and changes the buffer.
  const TCours o = Cours();
  if (o.Parente != WinCours::CoursSimple || o.StatutCours != WinCours::Enseignement) return;
  const std::uint8_t m = o.ModeRepartition, f = ModeForce;
  // A forced mode takes precedence over the course's own.
  const std::uint8_t effectif = f != ModeAucun ? f : m;
  // Must come last: the children are built from the shares it removes. Once removed, those shares
  // no longer weigh on the partitions chosen for the remaining courses.
  const auto fin = [&] {
    std::erase_if(run.Parts, [cours](const TPart& p) { return p.Cours == cours; });
    WinMAJRessource::MarquerRessourcesDuCoursDe(cours);
  };
  // Without a mode, or with one the course does not allow, it stays simple and whole. The check is
  // made on request only, and not in kinds 2 and 4.
  if (effectif == ModeAucun ||
      (verifierMode && GenreRun != 2 && GenreRun != 4 && WinCours::AllerAuCours(cours) &&
       !ModeRepartitionPossible(effectif))) {
    fin();
    return;
  }
  const std::vector<std::uint32_t> profs = LiensProfesseurs(cours);
  const std::uint32_t t = static_cast<std::uint32_t>(profs.size());
  const std::uint32_t k = static_cast<std::uint32_t>(L::RelationsDuCours(cours, L::Classe).size());
  const std::uint32_t c = static_cast<std::uint32_t>(L::RelationsDuCours(cours, L::PartieDeClasse).size());
  // In kinds 1 to 4 the course stays as parent of its children. In kinds 0 and 5 the children
  // replace it and it is deleted at the end.
  const bool gardePere = GenreRun >= 1 && GenreRun <= 4;
  const std::int32_t nonPlace = WinCours::PlaceNonPlace();
  const bool place = WinCours::EstPlace(o.Etat);
  // The children of a parent count their places from it; independent
  // courses take the course's own place.
  const std::int32_t p = gardePere ? 0 : (place ? o.Place : nonPlace);
  TCours w = o;
  if (gardePere && !place && w.Periode == WinFrequence::SemaineQ) w.Periode = WinFrequence::SemaineA;
  const bool unProf = effectif == ModeQUnProf || effectif == ModeAUnProf;
  for (const TFilsPrevu& x : PlanDesFils(m, f, t, k, c, o.Duree, p, w.Periode, nonPlace)) {
    const std::uint32_t lien = t == 0 ? 0 : profs[x.Lien];
    const std::vector<TPartCours> parts = PartsDuFils(cours, x.LienDesParts, x.Part, profs);
    // The creation of the previous child may have changed the current course, so it is restored
    // each time.
    if (!WinCours::AllerAuCours(cours)) break;
    const std::uint32_t fils =
        CreerCoursFils(lien, x.Place, x.Duree, parts, SallesDuFils(cours, lien, t == 1, unProf), w,
                       x.Periode);
    // A refused child is passed over and the others are still made.
    if (fils == 0) continue;
    // These kinds give the children as result; kinds 3 and 4 give the parent, further down.
    if (GenreRun == 0 || GenreRun == 1 || GenreRun == 2 || GenreRun == 5) Ajouter(run.Resultats, fils);
    if (!gardePere && place && x.Place != nonPlace && WinCours::AllerAuCours(fils)) {
      // An independent course takes its place in the timetable at once.
      Cours().Periode = x.Periode;
      WinCompactageCours::EcrireCoursCourant();
      WinCours::PlacerCoursCourant(o.Etat, o.EstExtrait, WinCours::DomaineAttenduCoursCourant(),
                                   x.Periode, x.Place);
    }
  }
  if (gardePere) {
    if (WinCours::AllerAuCours(cours)) {
      Cours().Parente = WinCours::CoursPereDeFils;
      // This mark makes ActualiserDistributionPerimee leave the course alone, without comparing it
      // with a preview.
      if (GenreRun == 3) Cours().PersonnaliseForce = true;
      WinCours::CalculerInfoRepartitionCoursCourant(false);
      WinCompactageCours::EcrireCoursCourant();
    }
    if (GenreRun == 3 || GenreRun == 4) Ajouter(run.Resultats, cours);
    // The undo uses this list to find the parents whose children must go.
    Ajouter(run.Traites, cours);
  } else {
    // The original goes only after its replacements exist, since its links serve to make them.
    WinCours::SupprimerCours(cours, true);
  }
  fin();
  if (WinCours::ExisteCours(cours)) WinCours::AllerAuCours(cours);
}

void AnnulerDerniereRepartition() {
  // The work is to be kept: only the memory of it goes, and the courses and partitions stay.
  if (ConserverRepartition) {
    OublierDerniereRepartition();
    return;
  }
  TRun& run = Run();
  // While the edited course's children no longer follow its precisions,
  // they are the user's work: the treated courses keep them, and a part or
  // group made here that the first treated course holds stays, as does a
  // partition made here that is still in use.
  if (!DistributionPerimee) {
    for (std::uint32_t cours : run.TraitesAnnul) {
      if (!WinCours::ExisteCours(cours)) continue;
      for (std::uint32_t fils : WinRelationCours::CoursFils(cours)) WinCours::SupprimerCours(fils, true);
      if (WinCours::AllerAuCours(cours) && Cours().Parente != WinCours::CoursSimple) {
        Cours().Parente = WinCours::CoursSimple;
        // A course that is not a child refers to itself as parent, as is also done where children
        // become independent.
        Cours().CoursPere = cours;
        WinCours::CalculerInfoRepartitionCoursCourant(false);
        WinCompactageCours::EcrireCoursCourant();
      }
      WinMAJRessource::MarquerRessourcesDuCoursDe(cours);
    }
    // In a run that kept its parents the children are already gone by now, hence the test. In kind
    // 0 this loop is what deletes the independent courses.
    for (std::uint32_t r : run.ResultatsAnnul)
      if (WinCours::ExisteCours(r)) WinCours::SupprimerCours(r, true);
  }
  const std::uint32_t premier = run.TraitesAnnul.empty() ? 0 : run.TraitesAnnul.front();
  // Answers yes only while the distribution is out of date, since in the ordinary case the
  // children were just deleted and nothing needs to be kept.
  const auto tenuParLePremier = [&](std::uint8_t genre, std::uint32_t ressource) {
    if (!DistributionPerimee || premier == 0 || !WinCours::ExisteCours(premier)) return false;
    for (std::uint32_t n : L::RelationsDuCours(premier, genre))
      if (LienNumero(n).Ressource == ressource) return true;
    return false;
  };
  // Parts go before their partitions, and the newest first, so that an object goes before the one
  // it was built upon.
  for (auto i = run.PartiesCreees.rbegin(); i != run.PartiesCreees.rend(); ++i)
    if (WinPartieDeClasse::ExistePartieDeClasse(*i) && !tenuParLePremier(L::PartieDeClasse, *i))
      WinPartieDeClasse::SupprimerPartieDeClasse(*i, true);
  for (auto i = run.PartitionsCreees.rbegin(); i != run.PartitionsCreees.rend(); ++i)
    if (WinPartition::ExistePartition(*i) &&
        !(DistributionPerimee && WinPartition::AllerALaPartition(*i) &&
          WinPartition::EstPartitionUtilisee()))
      WinPartition::SupprimerPartition(*i, true);
  for (auto i = run.GroupesCrees.rbegin(); i != run.GroupesCrees.rend(); ++i)
    if (WinGroupe::ExisteGroupe(*i) && !tenuParLePremier(L::Groupe, *i))
      WinGroupe::SupprimerGroupe(*i, false);
  // Empty lists make a second undo harmless: it finds nothing to delete.
  run.TraitesAnnul.clear();
  run.ResultatsAnnul.clear();
  run.PartiesCreees.clear();
  run.PartitionsCreees.clear();
  run.GroupesCrees.clear();
}

void OublierDerniereRepartition() {
  TRun& run = Run();
  // After this the last run is definitive, as nothing it made is known to the undo any more.
  run.TraitesAnnul.clear();
  run.ResultatsAnnul.clear();
  run.PartiesCreees.clear();
  run.PartitionsCreees.clear();
  run.GroupesCrees.clear();
}

void RetenirGroupeCree(std::uint32_t groupe) {
  // For groups made outside this code's own creators. The test avoids a double entry and the kind
  // decides whether recording is useful.
  if (RecordUndo() && !Contient(Run().GroupesCrees, groupe)) Run().GroupesCrees.push_back(groupe);
}

bool LancerRepartition(std::uint8_t genre, bool surSelection, bool avecPatience,
                       const std::vector<std::uint32_t>& selection) {
  TRun& run = Run();
  // Set before anything else, because the choice of courses, the recording for undo and the split
  // all read it.
  GenreRun = genre;
  run.SurSelection = surSelection;
  run.AvecPatience = avecPatience;
  run.Annule = false;
  run.Selection.clear();
  for (std::uint32_t c : selection) Ajouter(run.Selection, c);
  run.ATraiter.clear();
  run.Resultats.clear();
  run.SansMode.clear();
  run.SansPrecisions.clear();
  run.NonRepartis.clear();
  run.Traites.clear();
  // A run of kind 0 to 2 replaces the previous one, so that one is undone first and its parts do
  // not count as existing. A comparison skips this, because ApercuDeLaCopie has set the user's run
  // aside and must not destroy it.
  if (genre <= 2 && !Comparaison) AnnulerDerniereRepartition();
  run.PartiesCreees.clear();
  run.PartitionsCreees.clear();
  run.GroupesCrees.clear();
  // The run moves through many courses; the guard brings the caller's position back at the end.
  TGardePosition garde(WinCours::Unite());
  // Three ways to show the run: the distribution's own window when that service is present, else
  // the general wait window, else nothing, with a null progression in Etapes.
  if (avecPatience && ServicesProgression.ExecuterAvecPatienceRepartition) {
    ServicesProgression.ExecuterAvecPatienceRepartition(
        genre, [](TProgressionRepartition& progression) { Etapes(&progression); });
  } else {
    std::unique_ptr<TFenetrePatience> f;
    if (avecPatience) {
      TXePatienceOptions options;
      options.Inclure(XePOAvecInterruption);
      f = Patience::CreerFenetrePatience(
          Traduire(genre == 0 ? "FicRepa2SimulationCours" : "FicRepa2RepartitionCours"), options);
    }
    if (f) {
      TAffichagePatience affichage(*f);
      TProgressionPatience progression(*f);
      Etapes(&progression);
    } else {
      Etapes(nullptr);
    }
  }
  // Kind 5 goes on to turn the children of parents into independent, placed courses.
  if (genre == 5) Patience::ExecuterEnPatientant(Traduire("WinReparTraitementEnCours"), [] {
    PlacerCoursGeneres();
  });
  if (genre >= 3) {
    const std::size_t cn = run.SansPrecisions.size() + run.SansMode.size();
    if (cn > 0) {
      const std::string texte = TexteRapport() + Traduire("WinReparVV") +
                                Traduire(cn < 2 ? "WinReparLe" : "WinReparLes") +
                                Traduire("WinReparSelectionner");
      // On yes, the result becomes the list of the courses that could not be split, so the caller
      // receives them for selection in place of those produced.
      if (VclDialogue::AfficherMessage(true, texte, {}, gmConfirmation,
                                       BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes) {
        run.Resultats.clear();
        for (std::uint32_t c : run.SansPrecisions) Ajouter(run.Resultats, c);
        for (std::uint32_t c : run.SansMode) Ajouter(run.Resultats, c);
      }
    }
    if (!run.NonRepartis.empty())
      VclDialogue::AfficherMessage(
          true,
          run.NonRepartis.size() == 1
              ? Traduire("WinReparCoursNonReparti")
              : Traduction::TraduireFormat("WinReparCoursNonRepartis_D",
                                           static_cast<std::int32_t>(run.NonRepartis.size())),
          {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  }
  if (genre <= 2) {
    // A run without result leaves no treated course to undo. The parts and partitions it made stay
    // listed separately.
    run.TraitesAnnul = run.Resultats.empty() ? std::vector<std::uint32_t>{} : run.Traites;
    run.ResultatsAnnul = run.Resultats;
  }
  UniteTable::SignalerBaseModifiee();
  return !run.Resultats.empty();
}

std::vector<std::uint32_t> ListerCoursARepartir(std::uint8_t genre,
                                                const std::vector<std::uint32_t>& selection) {
  // The run under way, or the last one with its undo, is left as it was.
  const TRun gardee = Run();
  const std::uint8_t genreGarde = GenreRun;
  TRun& run = Run();
  GenreRun = genre;
  run.SurSelection = true;
  // Here missing precisions are completed in the base instead of being reported, for the courses
  // that allow it.
  run.CompleterPrecisions = true;
  run.Completes.clear();
  run.Selection.clear();
  for (std::uint32_t c : selection) Ajouter(run.Selection, c);
  run.ATraiter.clear();
  run.SansMode.clear();
  run.SansPrecisions.clear();
  {
    TGardePosition garde(WinCours::Unite());
    for (std::uint32_t c : run.Selection)
      if (WinCours::AllerAuCours(c) && CoursARepartir()) Ajouter(run.ATraiter, c);
  }
  // Taken out before the state is restored, which would replace the list.
  const std::vector<std::uint32_t> aTraiter = run.ATraiter;
  const bool complete = !run.Completes.empty();
  Run() = gardee;
  GenreRun = genreGarde;
  // The precisions written stay in the base although the run's state is put back, so the change
  // must be signalled.
  if (complete) UniteTable::SignalerBaseModifiee();
  return aTraiter;
}

// The reference follows the state of the run: the next run changes its content, so a caller who
// needs it longer must copy it.
const std::vector<std::uint32_t>& ResultatsRepartition() { return Run().Resultats; }
bool PartieCreeeParDerniereRepartition(std::uint32_t partie) {
  return Contient(Run().PartiesCreees, partie);
}
const std::vector<std::uint32_t>& CoursNonRepartis() { return Run().NonRepartis; }

namespace {

// A child as the comparison of two distributions reads it.
struct TFilsCompare {
  std::uint32_t Professeur = 0;
  std::int32_t Place = 0, Duree = 0;
  std::uint8_t Periode = 0;
  std::uint32_t Alternance = 0;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Ressources;
  // Compares the fields in the order declared, starting with the teacher. The same order serves to
  // sort the children and to test two lists for equality.
  auto operator<=>(const TFilsCompare&) const = default;
};

// The groups a course holds, each once.
std::vector<std::uint32_t> GroupesDuCours(std::uint32_t cours) {
  std::vector<std::uint32_t> groupes;
  for (std::uint32_t n : L::RelationsDuCours(cours, L::Groupe)) Ajouter(groupes, LienNumero(n).Ressource);
  return groupes;
}

// The children of a parent, each with its resources, in one order; the
// groups that only the child holds are left out (the run names them).
std::vector<TFilsCompare> FilsCompares(std::uint32_t pere) {
  const std::vector<std::uint32_t> groupesPere = GroupesDuCours(pere);
  std::vector<TFilsCompare> r;
  for (std::uint32_t f : WinRelationCours::CoursFils(pere)) {
    TCours k{};
    if (!WinCours::Unite().CopierArticle(f, &k)) continue;
    TFilsCompare x{0, k.Place, k.Duree, k.Periode, k.Alternance, {}};
    for (std::uint32_t n : L::RelationsDuCours(f)) {
      const TRelationCoursRessource lien = LienNumero(n);
      // The first teacher met heads the sort key; further ones still count, because the links are
      // listed among the resources too.
      if (lien.GenreRessource == L::Professeur && x.Professeur == 0) x.Professeur = lien.Ressource;
      // A group made for a child differs from one run to the next, so comparing it would make two
      // equal distributions look different.
      if (lien.GenreRessource == L::Groupe && !Contient(groupesPere, lien.Ressource)) continue;
      x.Ressources.emplace_back(lien.GenreRessource, lien.Ressource);
    }
    std::sort(x.Ressources.begin(), x.Ressources.end());
    r.push_back(std::move(x));
  }
  // Sorted so that the order in which the children were created has no influence on the
  // comparison.
  std::sort(r.begin(), r.end());
  return r;
}

// The edited course: the current one, or its parent when it is a child.
std::uint32_t CoursEdite() {
  const std::uint32_t c = WinCours::Unite().NumeroCourant();
  if (c == 0) return 0;
  const TCours k = Cours();
  // A child whose parent no longer exists counts as the edited course itself.
  return k.Parente == WinCours::CoursFils && WinCours::ExisteCours(k.CoursPere) ? k.CoursPere : c;
}

// A copy of the edited course over the displayed weeks, simple, not
// extracted, without children, in the course's week kind: what a preview
// splits in its place (0 when the copy was refused). The edited course
// stays current.
std::uint32_t PreparerCopieApercu(std::uint32_t e) {
  if (!WinCours::AllerAuCours(e)) return 0;
  // The copy carries the course's links, values and precisions over the
  // displayed weeks; its own children go, it is split afresh.
  bool fait = false;
  // Works on the current course, hence the move above. A result of 0 means that the copy was
  // refused.
  const std::uint32_t copie =
      WinCours::DupliquerCoursSurSemaines(std::nullopt, WinDomaine::SemainesSelectionnees, false,
                                          false, fait);
  if (copie == 0) {
    WinCours::AllerAuCours(e);
    return 0;
  }
  for (std::uint32_t f : WinRelationCours::CoursFils(copie)) WinCours::SupprimerCours(f, true);
  const std::uint8_t periode = WinCours::Unite().Valeur(e, &TCours::Periode);
  if (WinCours::AllerAuCours(copie)) {
    // CoursARepartir refuses parents and children, so the copy must be simple to be split. Not
    // being extracted does not prevent it, because the preview runs on a selection.
    Cours().Parente = WinCours::CoursSimple;
    Cours().CoursPere = copie;
    Cours().EstExtrait = false;
    Cours().Periode = periode;
    WinCompactageCours::EcrireCoursCourant();
  }
  WinCours::AllerAuCours(e);
  return copie;
}

// The copy split by a preview with the course's children read alongside
// (the parts they hold are reused as the run reuses those of the courses
// it reads), `lire` given the copy's children, then the preview undone.
// The user's last run keeps its undo.
template <typename F>
void ApercuDeLaCopie(std::uint32_t e, std::uint32_t copie, F&& lire) {
  const TRun gardee = Run();
  const std::uint8_t genre = GenreRun;
  const bool comparaison = Comparaison;
  // Set before the launch, which would otherwise undo the user's last run before starting.
  Comparaison = true;
  // The existing children are in the selection only to be read: being children they are refused
  // for splitting, but their shares show the run which parts to reuse.
  std::vector<std::uint32_t> selection = WinRelationCours::CoursFils(e);
  selection.push_back(copie);
  LancerRepartition(1, true, false, selection);
  // The reading comes before the undo, which deletes the children it looks at.
  lire();
  // The copy's children and what was made for them all go, whatever the
  // edited course's state.
  const bool perimee = DistributionPerimee;
  // While this flag is set the undo spares the children and the parts in use, which would leave
  // remains of the preview.
  DistributionPerimee = false;
  AnnulerDerniereRepartition();
  DistributionPerimee = perimee;
  Comparaison = comparaison;
  // After the undo, which needs the lists of the preview and empties them.
  Run() = gardee;
  GenreRun = genre;
}

// What each teacher of a parent's children takes of the students: one
// share per child and teacher, with the groups, classes and parts the
// child holds (a group only when the parent holds it), in one order.
using TPartEleves = std::pair<std::uint32_t, std::vector<std::pair<std::uint8_t, std::uint32_t>>>;
std::vector<TPartEleves> PartsEleves(std::uint32_t pere) {
  const std::vector<std::uint32_t> groupesPere = GroupesDuCours(pere);
  std::vector<TPartEleves> r;
  for (std::uint32_t f : WinRelationCours::CoursFils(pere)) {
    std::vector<std::pair<std::uint8_t, std::uint32_t>> eleves;
    for (std::uint8_t genre : {L::Groupe, L::Classe, L::PartieDeClasse})
      for (std::uint32_t n : L::RelationsDuCours(f, genre)) {
        const std::uint32_t x = LienNumero(n).Ressource;
        if (genre == L::Groupe && !Contient(groupesPere, x)) continue;
        eleves.emplace_back(genre, x);
      }
    std::sort(eleves.begin(), eleves.end());
    // A child with two teachers gives two entries with the same students, so a change of teacher
    // shows as a difference.
    for (std::uint32_t n : L::RelationsDuCours(f, L::Professeur))
      r.emplace_back(LienNumero(n).Ressource, eleves);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// The teacher links of a course naming a teacher, in link order.
std::uint32_t LienDuProfesseur(std::uint32_t cours, std::uint32_t professeur, std::size_t rang) {
  // The rank goes down only on links of the right teacher, as the second test is reached only
  // then. For teachers A, B, A, rank 1 of A gives the third link.
  for (std::uint32_t lien : LiensProfesseurs(cours))
    if (LienNumero(lien).Ressource == professeur && rang-- == 0) return lien;
  return 0;
}

// The rank of a teacher link among the course's links to that teacher.
std::size_t RangDuLien(std::uint32_t cours, std::uint32_t lien) {
  // The counterpart of LienDuProfesseur: together they carry a link of the copy over to the
  // matching link of the edited course, even when a teacher appears twice.
  const std::uint32_t professeur = LienNumero(lien).Ressource;
  std::size_t rang = 0;
  for (std::uint32_t l : LiensProfesseurs(cours)) {
    if (l == lien) return rang;
    if (LienNumero(l).Ressource == professeur) ++rang;
  }
  return rang;
}

bool DansCours(std::uint32_t cours, std::uint8_t genre, std::uint32_t r) {
  for (std::uint32_t n : L::RelationsDuCours(cours, genre))
    if (LienNumero(n).Ressource == r) return true;
  return false;
}

// The group of the course that holds a class or part (0: none).
std::uint32_t GroupeDuCoursContenant(std::uint32_t cours, std::uint8_t genre, std::uint32_t r) {
  for (std::uint32_t n : L::RelationsDuCours(cours, L::Groupe)) {
    const std::uint32_t g = LienNumero(n).Ressource;
    if (WinRelationGroupeComposante::ExisteComposanteDuGroupe(g, genre, r)) return g;
  }
  return 0;
}

}  // namespace

bool ApercuIdentique() {
  const std::uint32_t e = CoursEdite();
  if (e == 0) return false;
  const std::uint32_t copie = PreparerCopieApercu(e);
  if (copie == 0) return false;
  bool identiques = false;
  // The existing children are compared with those a new split would give; both lists leave out the
  // groups that only a child holds.
  ApercuDeLaCopie(e, copie, [&] { identiques = FilsCompares(e) == FilsCompares(copie); });
  // The copy goes whatever the outcome, and the edited course becomes current again.
  WinCours::SupprimerCours(copie, true);
  WinCours::AllerAuCours(e);
  return identiques;
}

TRefusApercu RefusApercu(std::uint32_t cours, std::uint8_t mode) {
  // The high bit is not part of the mode number: 0x83 is handled as 3.
  mode &= 0x7F;
  // A failure to create partitions during the last run comes before the other reasons.
  if (Contient(CoursNonRepartis(), cours)) return TRefusApercu::PartitionImpossible;
  if (!WinCours::AllerAuCours(cours)) return TRefusApercu::Aucun;
  if (mode == ModeAucun || mode == ModePersonnalise || mode > ModeAUnProf)
    return TRefusApercu::ModeImpossible;
  TComptesCours n;
  n.Professeurs = L::NombreRessourcesDeGenreCoursCourant(L::Professeur, WinPeriode::AnneeComplete);
  n.Classes = L::NombreRessourcesDeGenreCoursCourant(L::Classe, WinPeriode::AnneeComplete);
  n.Parties = L::NombreRessourcesDeGenreCoursCourant(L::PartieDeClasse, WinPeriode::AnneeComplete);
  n.Duree = Cours().Duree;
  n.Periode = Cours().Periode;
  const TSemaines semaines = Cours().DomainePotentiel;
  if (!ModeRepartitionPossible(mode)) {
    // The first of the mode's needs the course lacks over the year.
    const bool unProf = mode == ModeQUnProf || mode == ModeAUnProf;
    const bool quinzaine = mode == ModeSimpleQ || mode == ModeAlterneQ || mode == ModeQUnProf;
    // The modes for one teacher want exactly one; the others want at least two, and ModeSimpleQ
    // and ModeAlterneQ exactly two. The number of teachers is judged first, so a course failing on
    // several counts shows this reason.
    if (unProf ? n.Professeurs != 1
               : n.Professeurs < 2 || ((mode == ModeSimpleQ || mode == ModeAlterneQ) &&
                                       n.Professeurs != 2))
      return unProf ? TRefusApercu::RessourcesInadaptees : TRefusApercu::Professeurs;
    if (quinzaine && (n.Periode != WinFrequence::SemaineAB || !SemainesCompatiblesMode(mode, semaines)))
      return TRefusApercu::PasQuinzaine;
    // Teachers who alternate need at least one unit of duration each: three teachers on a duration
    // of 2 are refused.
    if ((mode == ModeAlterne || mode == ModeAlterneQ) && n.Duree < static_cast<std::int32_t>(n.Professeurs))
      return TRefusApercu::DureeTropCourte;
    // Up to two classes and parts, the lack is put down to the duration in ModeAUnProf and to the
    // resources in ModeQUnProf. Beyond two, the resources are blamed in both.
    if (unProf && n.Classes + n.Parties > 0 && !ModeCompatibleComptes(mode, n) &&
        n.Classes + n.Parties <= 2)
      return mode == ModeAUnProf ? TRefusApercu::DureeTropCourte : TRefusApercu::RessourcesInadaptees;
    if (unProf && !ModeCompatibleComptes(mode, n)) return TRefusApercu::RessourcesInadaptees;
    return TRefusApercu::ModeImpossible;
  }
  // Precisions are checked without creating them, since this function only explains.
  if (!WinCours::AllerAuCours(cours) || !PrecisionsCompletes(false)) return TRefusApercu::Precisions;
  // Asked as for a run of kind 1 with no forced mode, so the answer matches what a preview would
  // do.
  switch (RefusRun(mode, ModeAucun, 1, n, false)) {
    case TRefusRun::DureeTropCourte: return TRefusApercu::DureeTropCourte;
    case TRefusRun::PasQuinzaine: return TRefusApercu::PasQuinzaine;
    case TRefusRun::RessourcesInadaptees: return TRefusApercu::RessourcesInadaptees;
    case TRefusRun::NiEnseignementNiSimple:
    case TRefusRun::SansMode: return TRefusApercu::ModeImpossible;
    case TRefusRun::Aucune: break;
  }
  return TRefusApercu::Aucun;
}

bool CompleterPrecisionsRessource(std::uint8_t genre, std::uint32_t ressource) {
  // The range test relies on groups, classes and parts having neighbouring numbers, with nothing
  // else between.
  if (genre < L::Groupe || genre > L::PartieDeClasse || ressource == 0) return false;
  const std::uint32_t courant = WinCours::Unite().NumeroCourant();
  const std::uint32_t e = CoursEdite();
  if (e == 0 || WinCours::Unite().Valeur(e, &TCours::Parente) != WinCours::CoursPereDeFils) {
    WinCours::AllerAuCours(courant);
    return false;
  }
  const std::uint8_t mode = WinCours::Unite().Valeur(e, &TCours::ModeRepartition) & 0x7F;
  if (mode == ModeAucun || mode == ModePersonnalise || LiensProfesseurs(e).size() < 2) {
    WinCours::AllerAuCours(courant);
    return false;
  }
  // The target: what the present children give to each teacher. An attempt succeeds when a fresh
  // split of the copy gives exactly this.
  const std::vector<TPartEleves> attendues = PartsEleves(e);
  const std::uint32_t copie = PreparerCopieApercu(e);
  if (copie == 0) {
    WinCours::AllerAuCours(courant);
    return false;
  }
  // What an attempt touches for a teacher: the resource, and what reaches
  // the same students through the course's groups.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> touchees;
  // Ignores 0, so a missing group can be passed without a test, and keeps each pair once so that
  // no precision is touched twice.
  const auto toucher = [&](std::uint8_t g, std::uint32_t r) {
    if (r != 0 && std::find(touchees.begin(), touchees.end(), std::pair{g, r}) == touchees.end())
      touchees.emplace_back(g, r);
  };
  bool premierSeulement = false;
  if (genre == L::Groupe) {
    if (DansCours(copie, genre, ressource)) toucher(genre, ressource);
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        ressource, [&](std::uint8_t g, std::uint32_t r) {
          if (DansCours(copie, g, r)) toucher(g, r);
          if (g == L::PartieDeClasse) premierSeulement = DansCours(copie, genre, ressource);
          return false;
        });
  } else if (genre == L::Classe || DansCours(copie, genre, ressource)) {
    // A class or part held by the course is handled together with the group that contains it, as
    // both lead to the same students.
    toucher(genre, ressource);
    toucher(L::Groupe, GroupeDuCoursContenant(copie, genre, ressource));
    premierSeulement = genre == L::PartieDeClasse;
  } else {
    // The course does not hold the part itself, so the change is made on its class and on the
    // group that contains the part.
    toucher(L::Classe, WinPartieDeClasse::Unite().Valeur(ressource, &TPartieDeClasse::Classe));
    toucher(L::Groupe, GroupeDuCoursContenant(copie, genre, ressource));
  }
  // Withdrawn from nobody yet: an attempt withdraws it from one teacher;
  // else an attempt gives it back to one teacher who had it withdrawn.
  bool retrait = true;
  // A single precision found on one of the touched resources turns the whole search towards
  // removal.
  for (std::uint32_t lien : LiensProfesseurs(copie))
    for (const auto& [g, r] : touchees)
      if (WinPrecision::ExistePrecision(lien, g, r)) retrait = false;
  bool reussi = false;
  // One teacher is tried at a time, and the attempts are made on the copy. The edited course is
  // written to only when one succeeds.
  for (std::uint32_t lien : LiensProfesseurs(copie)) {
    const TRelationCoursRessource l = LienNumero(lien);
    // (genre, resource) touched on the copy, for the course's own link.
    std::vector<std::pair<std::uint8_t, std::uint32_t>> faites;
    for (const auto& [g, r] : touchees) {
      const bool existe = WinPrecision::ExistePrecision(lien, g, r);
      if (retrait && !existe && WinPrecision::CreerPrecision(lien, copie, l.Ressource, r, g))
        faites.emplace_back(g, r);
      else if (!retrait && existe &&
               WinPrecision::SupprimerPrecision(WinPrecision::Unite().NumeroCourant()))
        faites.emplace_back(g, r);
    }
    // Nothing could be changed for this teacher, so a preview would tell nothing new.
    if (faites.empty()) continue;
    std::vector<TPartEleves> obtenues;
    ApercuDeLaCopie(e, copie, [&] { obtenues = PartsEleves(copie); });
    reussi = obtenues == attendues;
    if (reussi) {
      const std::uint32_t propre = LienDuProfesseur(e, l.Ressource, RangDuLien(copie, lien));
      // The same changes are now made on the edited course's own link, limited to the pairs that
      // were really changed on the copy.
      for (const auto& [g, r] : faites) {
        if (propre == 0) break;
        if (retrait)
          WinPrecision::CreerPrecision(propre, e, l.Ressource, r, g);
        else if (WinPrecision::ExistePrecision(propre, g, r))
          WinPrecision::SupprimerPrecision(WinPrecision::Unite().NumeroCourant());
      }
      break;
    }
    // The attempt taken back on the copy.
    for (const auto& [g, r] : faites) {
      if (retrait && WinPrecision::ExistePrecision(lien, g, r))
        WinPrecision::SupprimerPrecision(WinPrecision::Unite().NumeroCourant());
      else if (!retrait)
        WinPrecision::CreerPrecision(lien, copie, l.Ressource, r, g);
    }
    // In this case one teacher who could be changed is enough; the others are not tried.
    if (retrait && premierSeulement) break;
  }
  // Deleted on success as well, since the edited course has received the changes by then.
  WinCours::SupprimerCours(copie, true);
  if (reussi) UniteTable::SignalerBaseModifiee();
  WinCours::AllerAuCours(courant);
  return reussi;
}

bool DistributionConforme() {
  const std::uint32_t e = CoursEdite();
  if (e == 0 || !WinCours::AllerAuCours(e) || !PrecisionsCompletes(false)) return false;
  // The number of children is checked before the preview, which copies, splits and undoes a course
  // and is far heavier.
  if (!WinCours::AllerAuCours(e) || NombreDeFilsIncorrect()) return false;
  return ApercuIdentique();
}

void ActualiserDistributionPerimee() {
  const std::uint32_t e = CoursEdite();
  if (e == 0 || WinCours::Unite().Valeur(e, &TCours::PersonnaliseForce)) return;
  // The indicators are true where nothing changed. If none reports a change, the flag keeps its
  // present value and no preview is run.
  if (std::all_of(IndicateursPersonnalisation.begin(), IndicateursPersonnalisation.end(),
                  [](bool inchange) { return inchange; }))
    return;
  const std::uint32_t courant = WinCours::Unite().NumeroCourant();
  // Séances made by hand, without a mode, follow nothing to compare with.
  const std::uint8_t mode = WinCours::Unite().Valeur(e, &TCours::ModeRepartition) & 0x7F;
  DistributionPerimee = mode != ModeAucun && mode != ModePersonnalise && !DistributionConforme();
  WinCours::AllerAuCours(courant);
}

void PlacerCoursGeneres() {
  TRun& run = Run();
  // Collected first, because the loop further down deletes the parents and would disturb a visit
  // of the table.
  std::vector<std::uint32_t> peres;
  const auto retenir = [&] {
    const TCours& c = Cours();
    return c.StatutCours == WinCours::Enseignement &&
           (c.Parente == WinCours::CoursPereDeFils ||
            (c.Parente == WinCours::CoursSimple && c.ModeRepartition == ModePersonnalise));
  };
  if (run.SurSelection) {
    for (std::uint32_t c : run.Selection)
      if (WinCours::AllerAuCours(c) && retenir()) peres.push_back(c);
  } else {
    WinCours::Unite().Parcourir(WinCours::IndexTri, [&] {
      if (Cours().EstExtrait && Cours().DansDomaine && retenir())
        peres.push_back(WinCours::Unite().NumeroCourant());
      return false;
    });
  }
  for (std::uint32_t pere : peres) {
    ActualiserCoursDansGrilles(pere, false);
    if (!WinCours::AllerAuCours(pere)) continue;
    // The parent's state and place are needed for its children after it has been taken out of the
    // timetable, so they are read first.
    const TCours p = Cours();
    WinCours::PlacerCoursCourant(WinCours::NonPlace, p.EstExtrait, p.DomainePotentiel, p.Periode,
                                 WinCours::PlaceNonPlace());
    for (std::uint32_t fils : WinRelationCours::CoursFils(pere)) {
      // The child is detached before its parent is deleted at the end of the loop, and continues
      // as a simple course.
      if (WinRelationCours::AllerALaRelationCours(pere, fils))
        WinRelationCours::SupprimerRelationCoursCourante(true);
      if (!WinCours::AllerAuCours(fils)) continue;
      // A child's place counts from that of its parent. It is saved here, before the field is
      // overwritten a few lines below.
      const TCours f = Cours();
      Cours().ModeRepartition = ModeAucun;
      Cours().Parente = WinCours::CoursSimple;
      Cours().CoursPere = fils;
      Cours().Place = WinCours::PlaceNonPlace();
      Cours().EstExtrait = true;
      WinCompactageCours::EcrireCoursCourant();
      // A child the run left without a group (kinds 2 and 4) gets its own.
      if (L::RelationsDuCours(fils, L::Groupe).empty()) IdentifierGroupesDuCours(fils);
      if (!WinCours::AllerAuCours(fils)) continue;
      // Children are placed only when the parent was: a parent at 20 and a child at 2 give 22. The
      // sum is capped at the value that marks an unplaced course.
      if (WinCours::EstPlace(p.Etat))
        WinCours::PlacerCoursCourant(p.Etat, true, WinCours::DomaineAttenduCoursCourant(), f.Periode,
                                     std::min(p.Place + f.Place, WinCours::PlaceNonPlace()));
      Ajouter(run.Resultats, fils);
      ActualiserCoursDansGrilles(fils, true);
    }
    // Last, when its children no longer depend on it.
    WinCours::SupprimerCours(pere, true);
  }
}

namespace {
// A run of PreparerServices waits to be taken back.
bool servicesPrepares = false;
}  // namespace

std::vector<std::uint32_t> PreparerServices(bool multiEtablissement) {
  // An earlier preparation still waiting is taken back first, so that its children are not found
  // among the courses and two preparations never pile up.
  TerminerPreparationServices();
  std::vector<std::uint32_t> cours;
  if (!WinCours::Unite().Handle()) return cours;
  {
    // The inner block closes the cursor and restores the position before the run starts moving
    // through the table.
    TGardePosition garde(WinCours::Unite());
    Xi::TCurseurXi c(WinCours::Unite().Handle(), WinCours::IndexFamilles);
    while (c.Suivant()) {
      const auto& k = *static_cast<const TCours*>(c.Article());
      const std::uint8_t mode = k.ModeRepartition & 0x7F;
      // Keeps simple teaching courses of the domain, without co-teaching, whose mode lies from
      // ModeSimple to ModeAlterneQ; the modes for one teacher are not in the list.
      if (k.StatutCours == WinCours::Enseignement && k.Parente == WinCours::CoursSimple &&
          k.DansDomaine && !k.CoEnseignement && mode >= ModeSimple && mode <= ModeAlterneQ)
        cours.push_back(c.Numero());
    }
    // Filtered after the visit, because this test needs each course to be current.
    if (multiEtablissement)
      std::erase_if(cours, [](std::uint32_t n) {
        return !WinCours::AllerAuCours(n) || !WinCours::CoursCourantDeLEtablissementCourant(true);
      });
  }
  std::sort(cours.begin(), cours.end());
  // Nothing to split: no run is made and no flag is raised, so a later call to
  // TerminerPreparationServices does nothing.
  if (cours.empty()) return cours;
  RepartitionPourExportation = true;
  servicesPrepares = true;
  // Kind 1 keeps the parents and records its undo, which is what allows the preparation to be
  // taken back entirely.
  LancerRepartition(1, true, false, cours);
  return cours;
}

void TerminerPreparationServices() {
  if (!servicesPrepares) return;
  // Lowered before the undo, so that a repeated call ends at the first test.
  servicesPrepares = false;
  AnnulerRepartitionExportation();
}

void AnnulerRepartitionExportation() {
  const bool conserver = ConserverRepartition;
  const bool perimee = DistributionPerimee;
  // Both settings would limit the undo: one would only forget the run, the other would spare the
  // children. They are lowered for the duration of the call and then restored to the user's
  // values.
  ConserverRepartition = false;
  DistributionPerimee = false;
  AnnulerDerniereRepartition();
  ConserverRepartition = conserver;
  DistributionPerimee = perimee;
  RepartitionPourExportation = false;
}

}  // namespace zem::WinRepar
