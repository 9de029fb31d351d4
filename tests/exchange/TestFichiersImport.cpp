// The import files of the generated collège, brought into a new base by the
// import with its default columns, kind after kind as a school would: the
// new base holds the same subjects, teachers, classes and parts, groups,
// rooms, students with their guardians, formations and courses.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "BaseImport.h"
#include "exchange/text/VclImportExport.h"
#include "exchange/text/WinImpor.h"
#include "exchange/text/WinImportExport.h"
#include "framework/PagesDeCode.h"
#include "generateur/FichiersImport.h"
#include "generateur/Generateur.h"
#include "generateur/ProgrammeDeBase.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/Horaires.h"
#include "model/relations/WinPartition.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationMatiereMEF.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinReseau.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinBase.h"
#include "support/DossierTemporaire.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests {
namespace fichiers_import {

namespace Gen = generateur;
using TTexte = std::multiset<std::string>;

// The number must be that of an existing teacher. Names stand in for numbers in the compared
// texts, since the two bases may number the same teacher differently.
std::string Professeur(std::uint32_t p) {
  const TProfesseur& r = WinProfesseur::Unite().Vue()[p];
  return r.Nom.str() + "/" + r.Prenom.str();
}
// The class and the partition go with the name, as parts of different classes can bear the same
// one. The part must have a partition: Ecole tests for that before it lists the parts.
std::string Partie(std::uint32_t p) {
  const TPartieDeClasse& r = WinPartieDeClasse::Unite().Vue()[p];
  return WinClasse::Unite().Vue()[r.Classe].Nom.str() + "/" + WinPartition::Unite().Vue()[r.Partition].Nom.str() +
         "/" + r.Nom.str();
}
// Zero, or a number without a record, gives "-", which Ecole relies on to count the guardians that
// are really there.
std::string Responsable(std::uint32_t r) {
  const TResponsable* p = r ? WinResponsable::Unite().Vue().Si(r) : nullptr;
  return p ? p->Nom.str() + "/" + p->Prenoms.str() + "/" + p->Adresse1.str() + "/" + p->Telephone.str() : "-";
}

// What both bases are compared on: each record by its names and the values
// the files carry, so that two bases that number their records otherwise
// compare equal.
struct TEcole {
  // Multisets, so that the order of the records plays no part while two records with the same text
  // still count as two.
  TTexte Matieres, Professeurs, Classes, Parties, Groupes, Salles, Eleves, Mefs, Cours;
  std::size_t Responsables1 = 0, Responsables2 = 0, Places = 0;
  bool operator==(const TEcole&) const = default;
};

// Builds one text per record of a table. A kind other than Aucun leaves out its default resource;
// Aucun keeps all the records. The routine gets the record's number and looks up the values
// itself.
template <class Unite, class Texte>
TTexte Lignes(Unite& unite, TGenreRessource genre, Texte texte) {
  TTexte lignes;
  unite.Parcourir(0, [&] {
    // No number is passed, so the question must be put while the walk stands on the record.
    if (genre == TGenreRessource::Aucun || !WinRessource::EstRessourceParDefaut(genre, true))
      lignes.insert(texte(unite.NumeroCourant()));
    return false;
  });
  return lignes;
}

TEcole Ecole() {
  TEcole e;
  constexpr TGenreRessource Aucun = TGenreRessource::Aucun;
  e.Matieres = Lignes(WinMatiere::Unite(), Aucun, [](std::uint32_t n) {
    const TMatiere& m = WinMatiere::Unite().Vue()[n];
    return m.Code.str() + "/" + m.Libelle.str();
  });
  e.Professeurs = Lignes(WinProfesseur::Unite(), TGenreRessource::Professeur, [](std::uint32_t n) {
    return Professeur(n) + "/" + WinProfesseur::Unite().Vue()[n].EMail.str();
  });
  e.Classes = Lignes(WinClasse::Unite(), TGenreRessource::Classe, [](std::uint32_t n) {
    const TClasse& c = WinClasse::Unite().Vue()[n];
    // A class without a main teacher has 0 there, which is not a record to look up: it gives an
    // empty name.
    return c.Nom.str() + "/" + std::to_string(c.Effectif) + "/" + (c.ProfPrincipal ? Professeur(c.ProfPrincipal) : "");
  });
  e.Parties = Lignes(WinPartieDeClasse::Unite(), Aucun, [](std::uint32_t n) {
    // A part without a partition has no partition name to show. It is listed under one common
    // text, so the number of such parts is compared too.
    return WinPartieDeClasse::Unite().Vue()[n].Partition ? Partie(n) : std::string("(défaut)");
  });
  // Gathered before the groups are listed, as their texts need it. A set sorts the names, so the
  // order in which the relations were made doesn't show.
  std::map<std::uint32_t, std::set<std::string>> composantes;
  WinRelationGroupeComposante::Unite().Parcourir(0, [&] {
    const TRelationGroupeComposante& r = *WinRelationGroupeComposante::Unite().Tampon();
    // The kind says which table the component's number belongs to: the same number can be a class
    // in one and a part in the other.
    composantes[r.Groupe].insert(r.GenreComposante == WinRelationGroupeComposante::GenrePartie
                                     ? Partie(r.Composante)
                                     : WinClasse::Unite().Vue()[r.Composante].Nom.str());
    return false;
  });
  e.Groupes = Lignes(WinGroupe::Unite(), TGenreRessource::Groupe, [&](std::uint32_t n) {
    std::string t = WinGroupe::Unite().Vue()[n].Nom.str() + "{";
    // A group without components finds an empty set here and gives "Name{}"; one of 4A and 4B
    // gives "Name{4A+4B+}".
    for (const std::string& c : composantes[n]) t += c + "+";
    return t + "}";
  });
  e.Salles = Lignes(WinSalle::Unite(), TGenreRessource::Salle, [](std::uint32_t n) {
    const TSalle& s = WinSalle::Unite().Vue()[n];
    return s.Nom.str() + "/" + std::to_string(s.Capacite) + "/" + std::to_string(s.NombreDOccurences) + "/" + s.Infos.str();
  });
  // Takes e by reference, because the walk that lists the students also adds up their guardians.
  e.Eleves = Lignes(WinEleve::Unite(), Aucun, [&](std::uint32_t n) {
    const TEleve& el = WinEleve::Unite().Vue()[n];
    std::string t = el.Nom.str() + "/" + el.Prenom.str() + "/" + std::to_string(el.Date) + "/" +
                    (el.Sexe ? "F" : "M") + "/" + WinRelationRessourceEleve::NomClasseDeLEleve(n) + "/" +
                    (el.MEF ? WinMEF::Unite().Vue()[el.MEF].Code.str() : "");
    // A successful move puts the unit's buffer on this student's record, which the next line
    // copies. A student without such a record gets no guardian part at all, which differs from the
    // "/-/-" of a record naming nobody.
    if (WinResponsablesEleve::AllerAuxResponsablesDeLEleve(n)) {
      const TResponsablesEleve r = *WinResponsablesEleve::Unite().Tampon();
      e.Responsables1 += Responsable(r.Responsable1) != "-";
      e.Responsables2 += Responsable(r.Responsable2) != "-";
      t += "/" + Responsable(r.Responsable1) + "/" + Responsable(r.Responsable2);
    }
    return t;
  });
  // A subject split among several relations of a formation is written
  // once: the import ties it once.
  std::map<std::uint32_t, std::set<std::string>> matieresDuMef;
  WinRelationMatiereMEF::Unite().Parcourir(0, [&] {
    const TRelationMatiereMEF& r = *WinRelationMatiereMEF::Unite().Tampon();
    // A relation with no formation or no subject names nothing that could be compared, and 0 may
    // not be used to look up a record.
    if (r.MEF && r.Matiere) matieresDuMef[r.MEF].insert(WinMatiere::Unite().Vue()[r.Matiere].Code.str());
    return false;
  });
  e.Mefs = Lignes(WinMEF::Unite(), Aucun, [&](std::uint32_t n) {
    const TMEF& m = WinMEF::Unite().Vue()[n];
    std::string t = m.Code.str() + "/" + m.Code2.str() + "/" + m.LibelleLong.str() + ":";
    for (const std::string& c : matieresDuMef[n]) t += " " + c;
    return t;
  });
  // A course by its duration, weeks, place, subject and resources (the place
  // of a weekly course: the import places no other); a séance of another is
  // its parent's.
  std::map<std::uint32_t, std::array<TTexte, NombreGenresRessource>> ressources;
  WinRelationCoursRessource::Unite().Parcourir(0, [&] {
    const TRelationCoursRessource& r = *WinRelationCoursRessource::Unite().Tampon();
    // The top bit is taken off before the value is compared with the kinds and used as an index;
    // with it set, no kind would match.
    const auto genre = static_cast<TGenreRessource>(r.GenreRessource & 0x7F);
    // The kind chooses the table in which the number is looked up. What is none of the first four
    // is read as a room.
    std::string nom = genre == TGenreRessource::Professeur       ? Professeur(r.Ressource)
                      : genre == TGenreRessource::Groupe         ? WinGroupe::Unite().Vue()[r.Ressource].Nom.str()
                      : genre == TGenreRessource::Classe         ? WinClasse::Unite().Vue()[r.Ressource].Nom.str()
                      : genre == TGenreRessource::PartieDeClasse ? Partie(r.Ressource)
                                                                 : WinSalle::Unite().Vue()[r.Ressource].Nom.str();
    // The remainder keeps the index inside the array. A multiset is used so that a resource linked
    // twice to a course shows twice.
    ressources[r.Cours][static_cast<std::size_t>(genre) % NombreGenresRessource].insert(nom);
    return false;
  });
  e.Cours = Lignes(WinCours::Unite(), Aucun, [&](std::uint32_t n) {
    const TCours& c = WinCours::Unite().Vue()[n];
    // Sessions that hang from another course and courses that are not teaching get a mark instead
    // of a text. No real text can equal it, as these contain slashes.
    if (c.StatutCours != WinCours::Enseignement || c.Parente == WinCours::CoursFils) return std::string("-");
    // A place is compared for simple weekly courses alone. For the others the text has "-" in both
    // bases, so a place held in the generated one makes no difference.
    const bool place =
        WinCours::EstPlace(c.Etat) && c.Parente == WinCours::CoursSimple && c.Periode == WinFrequence::SemaineAB;
    e.Places += place;
    std::string t = std::to_string(c.Duree) + "/" + std::to_string(c.Periode) + "/" +
                    (place ? std::to_string(c.Place) : "-") + "/" +
                    (c.Matiere ? WinMatiere::Unite().Vue()[c.Matiere].Code.str() : "?");
    // Each kind opens with its bar even when it has no resource, so a name can't pass from one
    // kind to another unnoticed.
    for (const TTexte& noms : ressources[n]) {
      t += " |";
      for (const std::string& nom : noms) t += " " + nom;
    }
    return t;
  });
  // Erasing by value removes all the marked entries at once, so that the size of Cours counts real
  // courses.
  e.Cours.erase("-");
  return e;
}

// The kinds in the order a school brings them in: what a row names exists
// before it.
constexpr std::uint8_t OrdreImport[] = {TdMatieres, TdProfesseurs, TdSalles, TdClasses,
                                        TdGroupes,  TdMefs,        TdEleves, TdCours};

TEST(FichiersImport, TheGeneratedCollegesFilesImportedWithTheDefaultColumnsGiveTheSameSchool) {
  Gen::NouvelleBase(0);
  Gen::TBaseGeneree base;
  std::string erreur;
  // Fatal, like the steps that follow: each adds to the base the previous one left, and a
  // comparison of a half-made school would say nothing.
  ASSERT_TRUE(Gen::Generer(1, Gen::College(), base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::AjouterFormations(base, &erreur)) << erreur;
  ASSERT_TRUE(Gen::CoursAPlusieursProfesseurs(base, 8));
  ASSERT_TRUE(Gen::CoursComplexes(base, 2));
  // A room standing for three, teachers' and classes' information texts.
  ASSERT_TRUE(Gen::DetailsEmploisDuTemps(base));
  // Taken after the last addition and before the base is released, since Ecole reads the tables of
  // the current base.
  const TEcole avant = Ecole();
  DossierTemporaire dossier;
  const std::string fichiers = dossier.fichier("College-import");
  // Written from the same base as the picture above, so both describe one state.
  ASSERT_TRUE(Gen::EcrireFichiersImport(fichiers, &erreur)) << erreur;
  Gen::LibererBase(0);

  ReponsesScriptees reponses;  // no message expected
  VersionDeTest version;
  // Set before the new base is made and cleared at the end of the test, because it is shared with
  // whatever runs later in the process.
  WinBase::Services.DeclarerTables = &WinReseau::DeclarerTables;
  Gen::NouvelleBase(0);
  // The times of the places a base made by the program starts with, those
  // of the generated collège.
  Horaires::HorairesParDefaut();
  // Comes before the loop, which takes its number of columns from these settings.
  WinImportExport::ParametresParDefaut();
  for (const std::uint8_t genre : OrdreImport) {
    // The name the import offers for the kind.
    const std::string nom = WinImpor::NomFichierImportParDefaut(genre) + ".TXT";
    // Ties the two sides together: the name under which the generator wrote the file must be the
    // one the import offers, or the passes below would look for another file.
    ASSERT_EQ(Gen::FichiersImport()[genre], nom);
    // One object serves both passes of a kind, the check and then the import.
    const std::unique_ptr<WinImpor::TGenreImport> g = WinImpor::CreerGenreImport(genre);
    const auto colonnes = static_cast<std::int32_t>(WinImportExport::ColonnesDuGenre(genre).size());
    // Each pass gets a new reader and so starts at the top of the file. True asks for the check,
    // false for the import itself.
    const auto passe = [&](bool lecture) {
      TZemFichierImport lecteur;
      // The path is held in UTF-8 and the reader is given it in the ANSI code page.
      lecteur.DefinirNomFichier(PagesDeCode::Utf8VersAnsi(fichiers + "/" + nom));
      lecteur.DefinirSeparateur("\t");
      return WinImpor::Importer(lecteur, *g, lecture, 0, colonnes);
    };
    // The check comes first and leaves its cells to be examined before the import pass runs.
    ASSERT_EQ(passe(true), 0) << nom;
    // The check pass finds nothing to say of any cell.
    for (std::uint32_t l = 1; l <= WinImpor::DerniereLigneStockee(); ++l)
      for (std::uint32_t c = 1; c <= static_cast<std::uint32_t>(colonnes); ++c)
        if (const auto cellule = WinImpor::CelluleImport(l, c)) {
          // Rows and columns count from 1, and a position with no stored cell is passed over. The
          // message gives the file, the position and the text, enough to find the cell.
          EXPECT_EQ(cellule->Message.str(), "") << nom << " row " << l << " column " << c << ": " << cellule->Texte.str();
        }
    // Fatal, because the later kinds name the records this one makes: a failure here would only
    // bring a string of others.
    ASSERT_EQ(passe(false), 0) << nom;
  }
  // Done once the last cell has been examined, as the stored cells are what the loop above reads.
  WinImpor::DetruireErreursImport();
  // Like the first picture, this one must be taken while its base is still there.
  const TEcole apres = Ecole();
  Gen::LibererBase(0);
  NetBase::BaseCourante = 0;
  WinBase::Services.DeclarerTables = nullptr;

  // Counts first, so that a failure says what is missing.
  EXPECT_EQ(apres.Matieres.size(), avant.Matieres.size());
  EXPECT_EQ(apres.Professeurs.size(), avant.Professeurs.size());
  EXPECT_EQ(apres.Classes.size(), avant.Classes.size());
  // This count includes the parts without a partition.
  EXPECT_EQ(apres.Parties.size(), avant.Parties.size());
  EXPECT_EQ(apres.Groupes.size(), avant.Groupes.size());
  EXPECT_EQ(apres.Salles.size(), avant.Salles.size());
  EXPECT_EQ(apres.Eleves.size(), avant.Eleves.size());
  EXPECT_EQ(apres.Responsables1, avant.Responsables1);
  EXPECT_EQ(apres.Responsables2, avant.Responsables2);
  EXPECT_EQ(apres.Mefs.size(), avant.Mefs.size());
  EXPECT_EQ(apres.Cours.size(), avant.Cours.size());
  EXPECT_EQ(apres.Places, avant.Places);
  // Two empty schools would compare equal. These four checks make sure the generated one has
  // placed courses, second guardians, groups and formations to lose.
  EXPECT_GT(avant.Places, 0u);
  EXPECT_GT(avant.Responsables2, 0u);
  EXPECT_GT(avant.Groupes.size(), 0u);
  EXPECT_GT(avant.Mefs.size(), 0u);
  // Then every record by its values.
  EXPECT_EQ(apres.Matieres, avant.Matieres);
  EXPECT_EQ(apres.Professeurs, avant.Professeurs);
  EXPECT_EQ(apres.Classes, avant.Classes);
  EXPECT_EQ(apres.Parties, avant.Parties);
  EXPECT_EQ(apres.Groupes, avant.Groupes);
  EXPECT_EQ(apres.Salles, avant.Salles);
  EXPECT_EQ(apres.Eleves, avant.Eleves);
  EXPECT_EQ(apres.Mefs, avant.Mefs);
  // A course's text is built from the names of its subject and resources, so a difference in those
  // can show up here as well: look at the earlier lists first.
  EXPECT_EQ(apres.Cours, avant.Cours);
}

}  // namespace fichiers_import
}  // namespace zem::tests
