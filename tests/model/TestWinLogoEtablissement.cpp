// The school logo and the letterhead: the letterhead's defaults at their
// offsets, the logo piece of the parameter block read and written, a damaged
// logo refused without losing the base, and both through a whole base file.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BaseDeTest.h"
#include "ParametresDeTest.h"
#include "framework/DateHeure.h"
#include "model/relations/ImageBitmap.h"
#include "model/relations/WinLogoEtablissement.h"
#include "model/relations/WinPreference.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"
#include "store/OctetsFichier.h"
#include "support/ReponsesScriptees.h"

namespace zem::tests::logo_etablissement {
namespace {

using Octets = std::vector<std::uint8_t>;

Octets Piece(std::int32_t taille, const Octets& image) {
  Octets p(4);
  OctetsFichier::Ecrire32(p.data(), static_cast<std::uint32_t>(taille));
  p.insert(p.end(), image.begin(), image.end());
  return p;
}

class LogoEtablissement : public ParametresProteges {
 protected:
  // The piece read from a file holding `octets`, `reste` counted.
  bool LirePiece(const Octets& octets, std::int64_t& reste) {
    const std::string nom = dossier_.fichier("piece" + std::to_string(++fichiers_));
    {
      std::ofstream f(nom, std::ios::binary);
      f.write(reinterpret_cast<const char*>(octets.data()),
              static_cast<std::streamsize>(octets.size()));
    }
    TFluxFichier flux;
    EXPECT_TRUE(flux.Ouvrir(nom, TModeFlux::Lecture));
    return WinLogoEtablissement::LireLogo(flux, reste);
  }
  // The piece written with `reste` counted: its bytes.
  Octets EcrirePiece(std::int64_t& reste, bool& resultat) {
    const std::string nom = dossier_.fichier("ecrite" + std::to_string(++fichiers_));
    {
      TFluxFichier flux;
      EXPECT_TRUE(flux.Ouvrir(nom, TModeFlux::Creation));
      resultat = WinLogoEtablissement::EcrireLogo(flux, reste);
      flux.Fermer();
    }
    std::ifstream f(nom, std::ios::binary);
    return Octets(std::istreambuf_iterator<char>(f), {});
  }

  int fichiers_ = 0;
};

TEST_F(LogoEtablissement, TheLetterheadDefaultsLieAtTheirOffsets) {
  TypeEnTete e;
  std::memset(static_cast<void*>(&e), 0xEE, sizeof e);
  WinLogoEtablissement::InitialiserEnTete(e);
  // The block built from the offsets of the parameters (7508 onwards).
  Octets attendu(424, 0);
  const auto a = [&](std::size_t decalage) -> std::uint8_t& { return attendu[decalage - 7508]; };
  a(7508) = 1;                                         // the logo printed
  OctetsFichier::Ecrire32(&a(7512), 84);               // its width
  OctetsFichier::Ecrire32(&a(7516), 84);               // its height
  a(7520) = a(7521) = a(7522) = a(7523) = 1;           // text, proportions, right, frame
  for (std::size_t i = 7779; i < 7784; ++i) a(i) = 1;  // the five bytes set by the defaults
  const std::uint16_t tailles[5] = {9, 9, 8, 8, 8}, styles[5] = {2, 2, 0, 1, 0};
  for (std::size_t i = 0; i < 5; ++i) {
    OctetsFichier::Ecrire16(&a(7886 + 2 * i), tailles[i]);
    OctetsFichier::Ecrire16(&a(7896 + 2 * i), styles[i]);
  }
  const auto* octets = reinterpret_cast<const std::uint8_t*>(&e);
  EXPECT_EQ(Octets(octets, octets + sizeof e), attendu);
  EXPECT_EQ(e.Taille1, 9);
  EXPECT_EQ(e.Style4, 1);
  EXPECT_EQ(e.Alignement, 0);
  EXPECT_TRUE(e.Ligne1.empty());

  // Every base's parameters have them from the start, and after a reset.
  EXPECT_EQ(std::memcmp(&WinPreference::InfosBase(17).EnTete, &e, sizeof e), 0);
  WinPreference::InfosBase(3).EnTete.Taille1 = 20;
  WinPreference::InitialiserInfosBase(3);
  EXPECT_EQ(std::memcmp(&WinPreference::InfosBase(3).EnTete, &e, sizeof e), 0);
}

TEST_F(LogoEtablissement, ALogoPieceIsReadOrRefusedWithoutLosingTheBase) {
  const Octets image = ImageBMP(5, 3, 40);
  Octets coupee(image.begin(), image.begin() + 40);  // the headers cut short
  Octets autre = image;
  autre[0] = 'P';  // not a bitmap file
  struct Cas {
    const char* nom;
    Octets octets;
    std::int64_t reste;
    bool resultat;
    bool logo;
    bool message;
    std::int64_t resteApres;
  };
  const std::int64_t n = static_cast<std::int64_t>(image.size());
  const Cas cas[] = {
      {"no logo", Piece(0, {}), 4, true, false, false, 0},
      {"a bitmap", Piece(static_cast<std::int32_t>(n), image), 4 + n, true, true, false, 0},
      {"a bitmap, more left in the block", Piece(static_cast<std::int32_t>(n), image), 100 + n,
       true, true, false, 96},
      {"a size beyond the block", Piece(1000, Octets(500, 0x42)), 504, true, false, true, 500},
      {"a negative size", Piece(-16, image), 4 + n, true, false, true, n},
      {"no bitmap", Piece(static_cast<std::int32_t>(n), autre), 4 + n, true, false, true, 0},
      {"a bitmap cut short", Piece(40, coupee), 44, true, false, true, 0},
      {"bytes of no image", Piece(10, Octets(10, 0x42)), 14, true, false, true, 0},
      {"the size missing from the block", Piece(0, {}), 3, false, false, false, 3},
      {"the file ending in the image", Piece(static_cast<std::int32_t>(n), Octets(8, 1)), 4 + n,
       false, false, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReponsesScriptees reponses;
    if (c.message) reponses.Repondre(mrOk);
    // A logo of an earlier base is gone whatever the piece holds.
    ASSERT_TRUE(WinLogoEtablissement::ChargerLogo(ImageBMP(2, 2, 1)));
    std::int64_t reste = c.reste;
    EXPECT_EQ(LirePiece(c.octets, reste), c.resultat);
    EXPECT_EQ(reste, c.resteApres);
    EXPECT_EQ(!WinLogoEtablissement::Logo().Vide(), c.logo);
    if (c.logo) {
      EXPECT_EQ(WinLogoEtablissement::Logo().Largeur(), 5);
      EXPECT_EQ(WinLogoEtablissement::Logo().Hauteur(), 3);
    }
    if (c.message) {
      ASSERT_EQ(reponses.MessagesAffiches().size(), 1u);
      EXPECT_EQ(reponses.MessagesAffiches()[0].Texte,
                "Le logo de l'établissement enregistré dans la base est endommagé : la base est "
                "ouverte sans logo.");
    }
  }
}

TEST_F(LogoEtablissement, ALogoPieceIsWrittenWholeOrNotAtAll) {
  ASSERT_TRUE(WinLogoEtablissement::ChargerLogo(ImageBMP(4, 4, 9)));
  const Octets bmp = WinLogoEtablissement::Logo().EnBMP();
  const auto n = static_cast<std::int64_t>(bmp.size());
  ASSERT_GT(n, 54);
  struct Cas {
    bool vide;
    std::int64_t reste;
    bool resultat;
    std::int64_t resteApres;
  };
  for (const Cas& c :
       {Cas{true, 4, true, 0}, Cas{true, 3, false, 3}, Cas{false, n + 4, true, 0},
        Cas{false, n + 10, true, 6}, Cas{false, n + 3, false, n + 3}, Cas{false, n, false, n}}) {
    SCOPED_TRACE(testing::Message() << c.vide << " " << c.reste);
    if (c.vide)
      WinLogoEtablissement::ViderLogo();
    else
      ASSERT_TRUE(WinLogoEtablissement::ChargerLogo(bmp));
    std::int64_t reste = c.reste;
    bool resultat = false;
    const Octets ecrits = EcrirePiece(reste, resultat);
    EXPECT_EQ(resultat, c.resultat);
    EXPECT_EQ(reste, c.resteApres);
    if (!c.resultat)
      EXPECT_TRUE(ecrits.empty());  // nothing past what the block allows
    else
      EXPECT_EQ(ecrits, Piece(static_cast<std::int32_t>(c.vide ? 0 : n), c.vide ? Octets{} : bmp));
  }
}

TEST_F(LogoEtablissement, ABitmapGoesThroughWritingAndReadingUnchanged) {
  // Any bitmap of the decoder comes back as the same bytes once written.
  for (const Octets& image : {ImageBMP(1, 1, 0), ImageBMP(7, 5, 200), ImageBMP(33, 2, 17)}) {
    TImageBitmap a;
    ASSERT_TRUE(a.ChargerBMP(image));
    const Octets premier = a.EnBMP();
    TImageBitmap b;
    ASSERT_TRUE(b.ChargerBMP(premier));
    EXPECT_EQ(b.EnBMP(), premier);
    EXPECT_EQ(b.Largeur(), a.Largeur());
  }
  TImageBitmap vide;
  EXPECT_TRUE(vide.EnBMP().empty());
  EXPECT_FALSE(vide.ChargerBMP({}));
}

// A tool that starts no drawing has no decoder: a logo it reads is kept as
// its bytes, not made over, and written back the same; bytes that are no
// bitmap file are still refused. With the decoder, the same bytes are made
// over into the image's own file.
TEST_F(LogoEtablissement, WithoutADecoderALogoIsWrittenBackAsItWasRead) {
  Octets lu = ImageBMP(5, 3, 12);
  lu.insert(lu.end(), {1, 2, 3});  // past the image: the decoder leaves it out
  Octets autre = lu;
  autre[1] = 'N';
  TImageBitmap decodee;
  ASSERT_TRUE(decodee.ChargerBMP(lu));
  EXPECT_EQ(decodee.Largeur(), 5);
  EXPECT_NE(decodee.EnBMP(), lu);

  const ImageBitmap::TServicesImageBitmap avant = ImageBitmap::Services;
  ImageBitmap::Services.Decoder = nullptr;
  const auto n = static_cast<std::int32_t>(lu.size());
  std::int64_t reste = 4 + n;
  const bool luOk = LirePiece(Piece(n, lu), reste);
  bool ecrit = false;
  reste = 4 + n;
  const Octets ecrits = EcrirePiece(reste, ecrit);
  TImageBitmap refusee;
  const bool autreOk = refusee.ChargerBMP(autre);
  ImageBitmap::Services = avant;

  EXPECT_TRUE(luOk);
  EXPECT_TRUE(ecrit);
  EXPECT_EQ(ecrits, Piece(n, lu));
  EXPECT_FALSE(autreOk);
  EXPECT_TRUE(refusee.Vide());
}

TEST_F(LogoEtablissement, TheLogoAndLetterheadGoThroughTheParameterBlockUnchanged) {
  NetBase::BaseCourante = 2;
  WinPreference::InitialiserInfosBase(2);
  WinPreference::CalculerDimensionsGrille(2);
  // A school year as reading leaves it: on whole weeks.
  WinPreference::InfosBase(2).DateDebutAnnee = EncodeDate(2025, 9, 1);
  WinPreference::InfosBase(2).DateFinAnnee = EncodeDate(2025, 9, 1) + 7 * 44 - 1;
  TypeEnTete& e = WinPreference::InfosBase(2).EnTete;
  e.Ligne1 = "Collège Jean Moulin";
  e.Police2 = "Liberation Serif";
  e.Style5 = 3;
  e.Alignement = 2;
  e.Reserve398[4] = 0x77;  // stored as it stands
  ASSERT_TRUE(WinLogoEtablissement::ChargerLogo(ImageBMP(6, 4, 90)));
  const Octets premier = Ecrire(2);
  WinLogoEtablissement::ViderLogo();
  NetBase::BaseCourante = 3;
  WinPreference::InitialiserInfosBase(3);
  WinPreference::CalculerDimensionsGrille(3);
  ASSERT_TRUE(Lire(3, premier, V(12, 0, 9, 2)));
  EXPECT_EQ(std::memcmp(&WinPreference::InfosBase(3).EnTete, &e, sizeof e), 0);
  EXPECT_EQ(WinLogoEtablissement::Logo().Largeur(), 6);
  EXPECT_EQ(Ecrire(3), premier);

  // A block of a version before 12 holds neither: the logo is emptied, the
  // letterhead kept.
  WinPreference::InfosBase(3).EnTete.Taille2 = 14;
  ASSERT_TRUE(Lire(3,
                   ConstruireBloc(
                       Image(WinPreference::InfosBase(2)),
                       [] {
                         TAnnexesBloc a;
                         a.Horaires1.assign(21 * 24, 0);
                         a.Horaires2 = a.Horaires1;
                         a.Sequences.assign(10 * 6, 0);
                         a.Assouplissements.assign(133, 0);
                         a.Etablissement.assign(1400, 0);
                         return a;
                       }(),
                       V(10, 5, 0, 0)),
                   V(10, 5, 0, 0)));
  EXPECT_TRUE(WinLogoEtablissement::Logo().Vide());
  EXPECT_EQ(WinPreference::InfosBase(3).EnTete.Taille2, 14);
}

// Through whole base files.
class LogoDansLaBase : public ::testing::Test {
 protected:
  std::string Fichier(const std::string& nom) const { return dossier_.fichier(nom); }
  DossierTemporaire dossier_;
  BasesDeTest bases_{false};
};

TEST_F(LogoDansLaBase, ADamagedLogoLeavesTheBaseToOpenWithoutIt) {
  bases_.Nouvelle();
  ASSERT_TRUE(WinLogoEtablissement::ChargerLogo(ImageBMP(3, 3, 5)));
  WinPreference::InfosBaseCourante().EnTete.Ligne2 = "Académie de Lyon";
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Logo.ZEM")));
  const Octets bmp = WinLogoEtablissement::Logo().EnBMP();
  Octets octets = LireOctets(Fichier("Logo.ZEM"));
  // The image is the last bytes of the parameter block: its header spoilt.
  const std::size_t finBloc =
      20 + OctetsFichier::Lire32(&octets[4]) + OctetsFichier::Lire32(&octets[8]);
  ASSERT_EQ(Octets(octets.begin() + static_cast<std::ptrdiff_t>(finBloc - bmp.size()),
                   octets.begin() + static_cast<std::ptrdiff_t>(finBloc)),
            bmp);
  octets[finBloc - bmp.size()] = 'X';
  EcrireOctets(Fichier("Abime.ZEM"), octets);
  WinLogoEtablissement::ViderLogo();

  ReponsesScriptees reponses;
  reponses.Repondre(mrOk);
  ASSERT_TRUE(bases_.Charger(Fichier("Abime.ZEM"), 1))
      << NetBase::Courante()->MessageEchecLecture();
  EXPECT_EQ(reponses.MessagesAffiches().size(), 1u);
  EXPECT_TRUE(WinLogoEtablissement::Logo().Vide());
  EXPECT_EQ(WinPreference::InfosBaseCourante().EnTete.Ligne2.str(), "Académie de Lyon");
  // Saved again: a base without logo, whole.
  ASSERT_TRUE(bases_.Enregistrer(Fichier("Sans.ZEM")));
  ASSERT_TRUE(bases_.Charger(Fichier("Sans.ZEM"), 2));
  EXPECT_TRUE(WinLogoEtablissement::Logo().Vide());
}

}  // namespace
}  // namespace zem::tests::logo_etablissement
