/*
 * The FreeType modules of the web build, in place of the full list of the library's ftmodule.h: the
 * TrueType driver with its sfnt tables for the game's one TrueType font, the auto-hinter for glyphs without
 * hints of their own, and the two rasterisers. The other drivers (CFF, Type 1, CID, PFR, Type 42, Windows
 * FNT, PCF, BDF), their PostScript helpers and the SDF and SVG renderers would read formats the page never
 * loads; left out of the list, the linker drops their code.
 */

FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )

/* EOF */
